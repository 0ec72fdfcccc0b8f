#pragma once

#include "widgets/JpegImage.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

// The decoded photos shown last, so that a photo that comes back (the same level's pictures
// return screen after screen, and every training of a plan preview shows the same ones)
// is not decoded again. A photo is known by its compressed bytes and the size it is decoded
// for, never by its name: an archive rewritten under the same name cannot give an old picture.
// The pixels are shared with the images that show them and never change. The least recently
// used photos go once the cache holds more than its limit. Safe on any thread.
class PhotoCache {
public:
    static constexpr size_t kDefaultLimit = 64u << 20; // bytes of pixels and data kept

    explicit PhotoCache(size_t byteLimit = kDefaultLimit);
    PhotoCache(const PhotoCache&) = delete;
    PhotoCache& operator=(const PhotoCache&) = delete;

    // The one the media access uses.
    static PhotoCache& shared();

    // The decoding kept for these bytes at this target size (0 x 0: full size), or nothing.
    std::optional<SharedJpeg> find(const std::vector<unsigned char>& data, int targetWidth, int targetHeight);
    // Keeps a decoding (a failed one too: it fails again the same way) of decoded.data.
    void keep(const SharedJpeg& decoded, int targetWidth, int targetHeight);
    void clear();

    size_t bytes() const;
    size_t count() const;
    int64_t hits() const;

private:
    struct Entry {
        uint64_t hash = 0;
        int targetWidth = 0;
        int targetHeight = 0;
        SharedJpeg decoded;
        size_t bytes = 0;
    };
    using Order = std::list<Entry>; // most recently used first

    static uint64_t hashOf(const std::vector<unsigned char>& data, int targetWidth, int targetHeight);
    void evictOver(size_t limit);

    mutable std::mutex m_mutex;
    size_t m_limit;
    size_t m_bytes = 0;
    int64_t m_hits = 0;
    Order m_order;
    std::unordered_multimap<uint64_t, Order::iterator> m_index;
};
