/*
 * Keeps recent cell-text layouts in two generations, current and previous, of hash maps keyed by
 * font serial, alignment, area and text. A lookup checks the current generation first and moves a
 * hit from the previous one into it. Each addition first asks makeRoom whether the current
 * generation is full by entries, estimated bytes or distinct fonts; when it is, the current
 * generation becomes the previous one and the old previous one is dropped whole. Every live cache
 * is also listed in a shared registry that empties them all when the Qt application shuts down.
 */
#include "render/cell_text_cache.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <mutex>
#include <set>
#include <utility>

namespace {

// Prepared glyph runs hold Qt font engines, which must not outlive the application object;
// whoever owns a cache, its contents go when the application does.
struct LiveCaches {
    // Guards the set below, which caches on any thread add themselves to and remove themselves
    // from.
    std::mutex mutex;
    std::set<CellTextCache*> caches;
    bool cleanupRegistered = false;
};

LiveCaches& liveCaches()
{
    static LiveCaches live;
    return live;
}

// Runs as a Qt post routine; clearing the flag lets a cache made under a later application object
// register the routine again.
void clearLiveCaches()
{
    LiveCaches& live = liveCaches();
    const std::lock_guard lock(live.mutex);
    for (CellTextCache* cache : live.caches)
        cache->clear();
    live.cleanupRegistered = false;
}

// Room for the glyphs and positions of both prepared forms of a text.
constexpr std::size_t PreparedBytesPerUnit = 2 * (sizeof(quint32) + 2 * sizeof(double));

// Alignment, width and height go through uint32 first, so a negative value widens to a fixed
// 64-bit value without sign extension. The last shift folds high bits of the seed into the low
// ones.
std::size_t hashKey(std::uint64_t font, int alignment, int w, int h, std::u16string_view text)
{
    std::size_t seed = std::hash<std::u16string_view>{}(text);
    for (std::uint64_t v : {font, std::uint64_t(std::uint32_t(alignment)),
                            std::uint64_t(std::uint32_t(w)), std::uint64_t(std::uint32_t(h))})
        seed = (seed ^ v) * 0x9E3779B97F4A7C15ull;
    return seed ^ (seed >> 29);
}

} // namespace

// Both overloads hash the same fields the same way, so a CellTextKey lookup with a string_view
// finds an entry stored with its own u16string, without building a string.
std::size_t CellTextCache::Hash::operator()(const CellTextKey& k) const noexcept
{
    return hashKey(k.font, k.alignment, k.w, k.h, k.text);
}

std::size_t CellTextCache::Hash::operator()(const StoredKey& k) const noexcept
{
    return hashKey(k.font, k.alignment, k.w, k.h, k.text);
}

// Each generation gets half of each bound, since up to two are held at once. With the defaults
// that is 10201 entries and 16 MiB; a bound below 2 still gives 1.
CellTextCache::CellTextCache(std::size_t maxEntries, std::size_t maxBytes)
    : generationEntries_(std::max<std::size_t>(1, maxEntries / 2)),
      generationBytes_(std::max<std::size_t>(1, maxBytes / 2))
{
    LiveCaches& live = liveCaches();
    const std::lock_guard lock(live.mutex);
    live.caches.insert(this);
    // Registration needs an application object, so caches made before one exists do not register
    // the cleanup routine.
    if (!live.cleanupRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(clearLiveCaches);
        live.cleanupRegistered = true;
    }
}

CellTextCache::~CellTextCache()
{
    LiveCaches& live = liveCaches();
    const std::lock_guard lock(live.mutex);
    live.caches.erase(this);
}

// An estimate, not a measurement. Text capacity is counted in place of length, so a text with
// capacity 10 costs 192 + 10 × (2 + 40) = 612 bytes, plus its line records.
std::size_t CellTextCache::costOf(const StoredKey& key, const CachedCellText& entry)
{
    constexpr std::size_t nodeOverhead = 192;
    return nodeOverhead + key.text.capacity() * (sizeof(char16_t) + PreparedBytesPerUnit) +
           entry.plan.lines.capacity() * sizeof(PlannedLine);
}

CachedCellText* CellTextCache::find(const CellTextKey& key)
{
    if (auto it = current_.find(key); it != current_.end())
        return &it->second;
    auto old = previous_.find(key);
    if (old == previous_.end())
        return nullptr;
    // Still in use: it moves into the current generation and outlives the next drop.
    auto node = previous_.extract(old);
    // The node is already out of previous_, so a generation change here cannot drop it. Like
    // insert, though, a promoting find can begin a new generation and discard entries that earlier
    // pointers refer to.
    makeRoom(key.font);
    currentBytes_ += costOf(node.key(), node.mapped());
    return &current_.insert(std::move(node)).position->second;
}

CachedCellText& CellTextCache::insert(const CellTextKey& key, CellTextPlan plan)
{
    makeRoom(key.font);
    // Shrinking first makes the capacity that costOf charges match the lines kept.
    plan.lines.shrink_to_fit();
    auto [it, inserted] = current_.try_emplace(
        StoredKey{key.font, key.alignment, key.w, key.h, std::u16string(key.text)},
        CachedCellText{std::move(plan), {}});
    // With a key already present, the new plan is discarded and the stored entry is returned,
    // without counting it twice.
    if (inserted)
        currentBytes_ += costOf(it->first, it->second);
    return it->second;
}

void CellTextCache::clear()
{
    current_.clear();
    previous_.clear();
    currentFonts_.clear();
    currentBytes_ = 0;
}

void CellTextCache::makeRoom(std::uint64_t font)
{
    const bool newFont = currentFonts_.count(font) == 0;
    // The bounds are checked before the new entry is added, so a generation can go over its byte
    // share by one entry. The 65th distinct font ends a generation even when there is room.
    if (current_.size() < generationEntries_ && currentBytes_ < generationBytes_ &&
        !(newFont && currentFonts_.size() >= GenerationFonts)) {
        currentFonts_.insert(font);
        return;
    }
    previous_ = std::move(current_);
    current_ = Map();
    currentBytes_ = 0;
    currentFonts_ = {font};
}
