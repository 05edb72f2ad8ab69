// The stand-in picture server's network side: one thread, an HTTP listener on 127.0.0.1, one request
// per connection; control lines arrive as the body of "POST /control".
#pragma once

#include "Listener.h"

#include <memory>

namespace standin
{

class PictureNetwork final : public Service
{
public:
    explicit PictureNetwork(unsigned short port);
    ~PictureNetwork() override;
    PictureNetwork(const PictureNetwork&) = delete;
    PictureNetwork& operator=(const PictureNetwork&) = delete;

    unsigned short port() const override;
    void run() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace standin
