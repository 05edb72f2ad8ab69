// Fuzzes the board message decoder and the test text reader with arbitrary bytes, checking that every
// answer is one the receivers know and that the message bytes are left alone.
#include "core/MyUtility.h"
#include "engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void checkBoardMessage(const uint8_t* data, size_t size)
{
    // An exact-size copy, so that any read past the message is caught.
    std::vector<unsigned char> message(data, data + size);
    const std::vector<unsigned char> before = message;
    const int length = static_cast<int>(size);
    const std::vector<int> r = MyUtility::decodeScore(message.empty() ? nullptr : message.data(), length);
    require(message == before);
    require(r.size() == 2);
    const int kind = r[0];
    const int number = r[1];
    if (kind >= 1 && kind <= 3)
        require(size == 16 && number >= 1 && number <= 20 && message[0] == 0x06 && message[1] == 0x02);
    else if (kind == 4 || kind == 5)
        require(size == 16 && number == 50);
    else if (kind == MyUtility::kChangeKind)
        require(size == 4 && number == 0 && std::memcmp(message.data(), "\x06\x01\x02\x00", 4) == 0);
    else if (kind == MyUtility::kErrorKind)
        require(size == 16 && number == 72 && message[13] == 0x65 && message[14] == 0x72);
    else
        require(kind == MyUtility::kUnknownKind && number == MyUtility::kUnknownKind);
}

void checkTestText(const uint8_t* data, size_t size)
{
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    const size_t textLength = std::strlen(text.data());
    size_t separators = 0;
    for (size_t i = 0; i < textLength; ++i)
        separators += text[i] == '%' ? 1 : 0;
    const std::vector<int> numbers = MyUtility::decodeScore_test(text.data());
    // At most one number per piece between separators.
    require(numbers.size() <= separators + 1);
    for (size_t i = 0; i < textLength; ++i)
        require(text[i] != '%');
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::logging::setOutputEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkBoardMessage(data, size);
    checkTestText(data, size);
    return 0;
}
