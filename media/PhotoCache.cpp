/*
 * Lookups and insertions meet in two structures under one mutex: a list ordered by use, which owns
 * the entries, and a multimap from hash to list position. A hash only narrows the search; the full
 * bytes and both target sizes decide a match. Each insertion first evicts from the tail of the
 * list, so the byte total stays within the limit.
 */
#include "media/PhotoCache.h"

#include <algorithm>
#include <cstring>
#include <string_view>

PhotoCache::PhotoCache(size_t byteLimit)
    : m_limit(byteLimit)
{
}

PhotoCache& PhotoCache::shared()
{
    static PhotoCache cache;
    return cache;
}

// From the size, the target and some stretches of the data spread over it: a hash that
// costs the same for any photo. Equal hashes are told apart by comparing the whole data, so
// the stretches only need to differ between photos, which their compressed data always does.
uint64_t PhotoCache::hashOf(const std::vector<unsigned char>& data, int targetWidth, int targetHeight)
{
    constexpr size_t kStretch = 256, kStretches = 16;
    std::hash<std::string_view> hash;
    auto stretchAt = [&](size_t offset) {
        size_t length = std::min(kStretch, data.size() - offset);
        return hash(std::string_view(reinterpret_cast<const char*>(data.data()) + offset, length));
    };
    uint64_t h = uint64_t(data.size()) * 0x9E3779B97F4A7C15ull;
    h ^= (uint64_t(uint32_t(targetWidth)) << 32 | uint32_t(targetHeight)) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
    if (data.size() <= kStretch * kStretches)
        return h ^ (stretchAt(0) + (h << 6) + (h >> 2));
    // The stretches start at equal steps from the first byte, and the rounded-down step keeps the
    // last one inside the data: for 10000 bytes the step is 9744 / 15 = 649, so the last covers
    // 9735 to 9990.
    for (size_t i = 0; i < kStretches; ++i)
        h ^= stretchAt((data.size() - kStretch) / (kStretches - 1) * i) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

std::optional<SharedJpeg> PhotoCache::find(const std::vector<unsigned char>& data, int targetWidth, int targetHeight)
{
    uint64_t hash = hashOf(data, targetWidth, targetHeight);
    std::lock_guard lock(m_mutex);
    auto [first, last] = m_index.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        Entry& e = *it->second;
        const std::vector<unsigned char>& kept = *e.decoded.data;
        if (e.targetWidth != targetWidth || e.targetHeight != targetHeight || kept.size() != data.size()
            || (!data.empty() && std::memcmp(kept.data(), data.data(), data.size()) != 0))
            continue;
        // Splicing relinks the node without invalidating iterators, so the position stored in
        // m_index stays good.
        m_order.splice(m_order.begin(), m_order, it->second);
        ++m_hits;
        return e.decoded;
    }
    return std::nullopt;
}

void PhotoCache::keep(const SharedJpeg& decoded, int targetWidth, int targetHeight)
{
    if (!decoded.data)
        return;
    size_t bytes = decoded.data->size() + sizeof(Entry);
    // A failed decoding without pixels is charged for its data and entry alone; a 1024 x 768
    // picture adds 3145728 bytes.
    if (decoded.pixels)
        bytes += size_t(decoded.pixels->width()) * size_t(decoded.pixels->height()) * sizeof(uint32_t);
    uint64_t hash = hashOf(*decoded.data, targetWidth, targetHeight);
    std::lock_guard lock(m_mutex);
    // Must precede the subtraction below, which would wrap around in size_t; an oversized photo
    // thus also evicts nothing.
    if (bytes > m_limit)
        return;
    auto [first, last] = m_index.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        const Entry& e = *it->second;
        if (e.targetWidth == targetWidth && e.targetHeight == targetHeight && *e.decoded.data == *decoded.data)
            return; // kept already
    }
    evictOver(m_limit - bytes);
    m_order.push_front({ hash, targetWidth, targetHeight, decoded, bytes });
    m_index.emplace(hash, m_order.begin());
    m_bytes += bytes;
}

// The caller holds m_mutex, which is not recursive, so this must not lock it again.
void PhotoCache::evictOver(size_t limit)
{
    while (m_bytes > limit && !m_order.empty()) {
        auto last = std::prev(m_order.end());
        auto [first, end] = m_index.equal_range(last->hash);
        // Different photos may share a hash, so the index entry is picked by its list position,
        // not erased by key, and before the node it points to goes.
        for (auto it = first; it != end; ++it)
            if (it->second == last) {
                m_index.erase(it);
                break;
            }
        m_bytes -= last->bytes;
        m_order.erase(last);
    }
}

void PhotoCache::clear()
{
    std::lock_guard lock(m_mutex);
    m_index.clear();
    m_order.clear();
    // The hit count survives clearing.
    m_bytes = 0;
}

size_t PhotoCache::bytes() const
{
    std::lock_guard lock(m_mutex);
    return m_bytes;
}

size_t PhotoCache::count() const
{
    std::lock_guard lock(m_mutex);
    return m_order.size();
}

int64_t PhotoCache::hits() const
{
    std::lock_guard lock(m_mutex);
    return m_hits;
}
