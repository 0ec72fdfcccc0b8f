#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>

class RESDATFILE;

// A text stream over the bytes of one archive entry. A missing entry gives a stream of one
// zero byte.
class memistream {
public:
    memistream(const RESDATFILE& archive, const std::string& name);
    ~memistream();
    memistream(const memistream&) = delete;
    memistream& operator=(const memistream&) = delete;

    std::unique_ptr<std::istream> stream;
    std::unique_ptr<char[]> buffer;
    int32_t size = 0;

private:
    // Reads buffer in place, so the bytes are never copied a second time.
    class BufferView : public std::streambuf {
    public:
        BufferView(char* begin, size_t length) { setg(begin, begin, begin + length); }
    };
    std::unique_ptr<BufferView> m_view;
};
