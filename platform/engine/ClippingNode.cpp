// Clipping by a stencil node.
#include "engine/ClippingNode.h"

namespace engine
{

ClippingNode* ClippingNode::create()
{
    return createRef<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil)
{
    return createRef<ClippingNode>(stencil);
}

bool ClippingNode::init(Node* stencil)
{
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil)
{
    if (stencil_ && running_)
        stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && running_)
        stencil_->onEnter();
}

// The stencil is not a child, but it lives the node's scene life so its actions run.
void ClippingNode::onEnter()
{
    Node::onEnter();
    if (stencil_)
        stencil_->onEnter();
}

void ClippingNode::onExit()
{
    if (stencil_)
        stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup()
{
    if (stencil_)
        stencil_->cleanup();
    Node::cleanup();
}

} // namespace engine
