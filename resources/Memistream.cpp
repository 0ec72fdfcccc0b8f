/*
 * Serves one archive entry as an istream: its bytes are read into buffer, and stream reads them in
 * place through m_view.
 */
#include "resources/Memistream.h"

#include "resources/Resdatfile.h"

memistream::memistream(const RESDATFILE& archive, const std::string& name)
{
    int32_t index = archive.FindEntry(name);
    if (index < 0) {
        size = 1;
        buffer = std::make_unique<char[]>(1);
        buffer[0] = '\0';
    } else {
        size = archive.entrySize(index);
        buffer = std::make_unique<char[]>(static_cast<size_t>(size));
    }
    m_view = std::make_unique<BufferView>(buffer.get(), static_cast<size_t>(size));
    stream = std::make_unique<std::istream>(m_view.get());
    if (index >= 0)
        archive.ReadEntry(index, buffer.get());
}

memistream::~memistream()
{
    // Each object goes before the one it points to: the stream, then the view, then the bytes.
    stream.reset();
    m_view.reset();
    buffer.reset();
}
