#include "engine/render/page_copies.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <limits>
#include <new>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/core/workers.h"

namespace engine {
namespace {

/// The copies and the pages being read ahead for them share this. Beyond it, copies that are not on screen go, the
/// longest unused first. With 96 MiB for the copies alone (and 48 for the pages read ahead), the house at 1920 x 1080
/// (146 MiB of pages, 90 to 110 of them within a view of it) freed 29 copies in the eight seconds of its bench, 27 of
/// them near the view, and read 24 of them again.
constexpr std::size_t BUDGET_BYTES = std::size_t{144} << 20;
/// Smaller mipmaps would mix a picture with its neighbours on the page.
constexpr int LAST_MIPMAP = 3;
/// Pages read ahead wait in memory until they are drawn. Beyond this, no more are read, unless none waits.
constexpr std::size_t READ_AHEAD_BYTES = std::size_t{48} << 20;

Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

// Four pixels at a time, in 16 bits a channel: each colour times its alpha, and the alpha times 255 (which keeps it).
// For every such product p, (p + 127) / 255 is (q + 1 + (q >> 8)) >> 8 with q = p + 127. One pixel at a time, this
// took a fifth as long again as decoding the rows.
void Premultiply(std::span<const Pixel> row, std::span<Pixel> into) {
    std::size_t x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphas = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const auto twoPixels = [&](__m128i channels) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, 0xff), 0xff);
        const __m128i factors = _mm_or_si128(_mm_and_si128(alpha, colours), alphas);
        const __m128i q = _mm_add_epi16(_mm_mullo_epi16(channels, factors), _mm_set1_epi16(127));
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(q, _mm_set1_epi16(1)), _mm_srli_epi16(q, 8)), 8);
    };
    for (; x + 4 <= row.size(); x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data() + x));
        const __m128i low = twoPixels(_mm_unpacklo_epi8(pixels, zero));
        const __m128i high = twoPixels(_mm_unpackhi_epi8(pixels, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(into.data() + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < row.size(); ++x) into[x] = Premultiplied(row[x]);
}

/// Each channel in 16 bits of its own, so that four pixels can be summed at once.
std::uint64_t Spread(Pixel pixel) {
    std::uint64_t bits = std::bit_cast<std::uint32_t>(pixel);
    bits = (bits | bits << 16) & 0x0000ffff0000ffff;
    return (bits | bits << 8) & 0x00ff00ff00ff00ff;
}

Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    std::uint64_t bits = (Spread(a) + Spread(b) + Spread(c) + Spread(d) + 0x0002000200020002) >> 2 & 0x00ff00ff00ff00ff;
    bits = (bits | bits >> 8) & 0x0000ffff0000ffff;
    return std::bit_cast<Pixel>(static_cast<std::uint32_t>(bits | bits >> 16));
}

}  // namespace

// Two pixels at a time, each channel summed in 16 bits as Mean sums it: a mipmap of the living room's page took
// 12 ms of the main thread one pixel at a time.
void Halve(std::span<const Pixel> lower, std::span<const Pixel> upper, std::span<Pixel> into) {
    std::size_t x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(2);
    for (; x + 2 <= into.size(); x += 2) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower.data() + 2 * x));
        const __m128i up = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper.data() + 2 * x));
        // The columns of pixels 0 and 1 of the four, and of 2 and 3, each summed down.
        const __m128i first = _mm_add_epi16(_mm_unpacklo_epi8(low, zero), _mm_unpacklo_epi8(up, zero));
        const __m128i second = _mm_add_epi16(_mm_unpackhi_epi8(low, zero), _mm_unpackhi_epi8(up, zero));
        const __m128i sums = _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second));
        const __m128i means = _mm_srli_epi16(_mm_add_epi16(sums, half), 2);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(into.data() + x), _mm_packus_epi16(means, means));
    }
#endif
    for (; x < into.size(); ++x) into[x] = Mean(lower[2 * x], lower[2 * x + 1], upper[2 * x], upper[2 * x + 1]);
}

namespace {

/// Has the system give the memory under these pixels at once, as they are about to be written. Written for the first
/// time, each 4 KiB of it is a fault of its own: a third of the time of packing a level's rows (2.5 of 7.5 ms for the
/// living room's 1520 x 1432). Where the system cannot, each fault gives it as before.
void ReadyToWrite(std::span<Pixel> pixels) {
    static const auto PAGE = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(pixels.data()) & ~(PAGE - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(pixels.data() + pixels.size());
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
}

bool CanBeHalved(const Texture& texture) { return texture.Width() % 2 == 0 && texture.Height() % 2 == 0; }

std::vector<PageLevel> LevelsOf(int width, int height, int lastLevel) {
    std::vector<PageLevel> levels{{width, height, 0}};
    for (int level = 1; level <= lastLevel; ++level) {
        const PageLevel& above = levels.back();
        levels.push_back({std::max(above.width / 2, 1), std::max(above.height / 2, 1),
                          above.start + static_cast<std::size_t>(above.width) * above.height});
    }
    return levels;
}

/// On a worker thread: the whole page as the device takes it, and the levels after the first if asked. What a finger
/// can touch is measured from the same rows, so that the first touch reads nothing.
PageRead ReadAhead(const Texture::FileRows& rows, glm::ivec2 sourceSize, bool halved,
                   const std::vector<PageLevel>& levels) {
    Texture::OpacityMeter opacity(sourceSize.x, sourceSize.y);
    const Texture::FileRows measured = [&](const Texture::RowReader& read) {
        return rows([&](int y, std::span<const Pixel> row) {
            opacity.Add(y, row);
            read(y, row);
        });
    };
    PageBuffer pixels = PackRows(measured, sourceSize.x, halved, levels);
    if (pixels.Pixels().empty()) return {};
    MakeMipmaps(pixels.Pixels(), levels);
    return {std::move(pixels), opacity.Take()};
}

/// Pages that may come into view are read a few at a time, the nearest first, so that the nearest are ready soonest.
/// Each worker thread has its share of what drawing leaves of a core, so fewer at a time read more slowly: on one core
/// the house's first frames waited 32 to 47 ms in all for pages handed out one at a time, 19 to 35 ms three at a time,
/// and 82 to 93 ms with all of a look round's handed out at once.
constexpr int MOST_READS_AHEAD = 3;

/// Each page that the passes draw, once: sharp if any call draws it large, and shrunk if any draws it small. Taken
/// call by call, a page drawn both ways would be read or copied at half its size and then again whole.
std::vector<Batch::Page> PagesOf(std::span<const RenderPass> passes) {
    std::vector<Batch::Page> pages;
    for (const RenderPass& pass : passes) {
        for (const Batch& batch : pass.batches) {
            for (const Batch::Page& page : batch.pages) {
                const auto found = std::ranges::find(pages, page.texture, &Batch::Page::texture);
                if (found == pages.end()) {
                    pages.push_back(page);
                } else {
                    found->sharp |= page.sharp;
                    found->shrunk |= page.shrunk;
                }
            }
        }
    }
    return pages;
}

}  // namespace

// What lies nearer the middle comes into sight sooner.
std::vector<PageNear> PagesNear(std::span<const RenderPass> passes) {
    std::vector<PageNear> pages;
    std::unordered_map<const Texture*, std::size_t> numbers;
    for (const Batch::Page& page : PagesOf(passes)) {
        numbers.emplace(page.texture.get(), pages.size());
        pages.push_back({page, std::numeric_limits<float>::max()});
    }
    for (const RenderPass& pass : passes) {
        for (const Batch& batch : pass.batches) {
            for (const std::uint32_t index : batch.indices) {
                const Vertex& corner = pass.vertices[index];
                if (corner.page >= batch.pages.size()) continue;
                float& away = pages[numbers.at(batch.pages[corner.page].texture.get())].away;
                away = std::min(away, AwayFromTheMiddle(corner.position, pass.view));
            }
        }
    }
    return pages;
}

struct PageCopies::ReadJob {
    ReadJob(Texture::FileRows rows, glm::ivec2 size, bool halved, std::vector<PageLevel> levels)
        : rows(std::move(rows)), size(size), halved(halved), levels(std::move(levels)) {}

    /// The page, read by the first caller alone; nothing for the others.
    std::optional<PageRead> Take() {
        if (isTaken.exchange(true)) return std::nullopt;
        return ReadAhead(rows, size, halved, levels);
    }

    std::atomic<bool> isTaken = false;
    Texture::FileRows rows;
    glm::ivec2 size;
    bool halved;
    std::vector<PageLevel> levels;
};

PageBuffer::PageBuffer(std::size_t pixels) {
    void* pages = mmap(nullptr, pixels * sizeof(Pixel), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    _pixels = {static_cast<Pixel*>(pages), pixels};
}

// The system moves the pages that are filled rather than copying them.
void PageBuffer::Grow(std::size_t pixels) {
    if (pixels <= _pixels.size()) return;
    if (_pixels.empty()) {
        *this = PageBuffer(pixels);
        return;
    }
    void* pages = mremap(_pixels.data(), _pixels.size_bytes(), pixels * sizeof(Pixel), MREMAP_MAYMOVE);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    _pixels = {static_cast<Pixel*>(pages), pixels};
}

PageBuffer::~PageBuffer() {
    if (!_pixels.empty()) munmap(_pixels.data(), _pixels.size_bytes());
}

std::vector<PageLevel> PageLevels(const Texture& texture, bool halved, bool withMipmaps) {
    const int step = halved ? 2 : 1;
    const int lastLevel = !withMipmaps ? 0 : halved ? LAST_MIPMAP - 1 : LAST_MIPMAP;
    return LevelsOf(texture.Width() / step, texture.Height() / step, lastLevel);
}

std::size_t PixelsIn(const std::vector<PageLevel>& levels) {
    return levels.back().start + static_cast<std::size_t>(levels.back().width) * levels.back().height;
}

// (A graphics device's own way builds a program for each kind of size at its first use, which without a graphics
// card takes a tenth of a second.)
void MakeMipmaps(std::span<Pixel> pixels, const std::vector<PageLevel>& levels) {
    if (levels.size() > 1) ReadyToWrite(pixels.subspan(levels[1].start, PixelsIn(levels) - levels[1].start));
    for (std::size_t level = 1; level < levels.size(); ++level) {
        const PageLevel& above = levels[level - 1];
        const PageLevel& own = levels[level];
        const auto row = [&](const PageLevel& of, int y) {
            return pixels.subspan(of.start + std::size_t{1} * y * of.width, of.width);
        };
        // A line left over from an odd size is dropped, or stands in for its missing neighbour in a line of one.
        for (int y = 0; y < own.height; ++y) {
            const std::span<const Pixel> lower = row(above, 2 * y);
            const std::span<const Pixel> upper = row(above, std::min(2 * y + 1, above.height - 1));
            const std::span<Pixel> into = row(own, y);
            if (above.width > 1) {
                Halve(lower, upper, into);
            } else {
                into[0] = Mean(lower[0], lower[0], upper[0], upper[0]);
            }
        }
    }
}

PageBuffer PackRows(const Texture::FileRows& rows, int sourceWidth, bool halved, const std::vector<PageLevel>& levels) {
    RowPacker packer(sourceWidth, halved);
    PageBuffer pixels(PixelsIn(levels));
    ReadyToWrite(pixels.Pixels().first(PixelsIn({levels[0]})));
    const bool isWhole = rows([&](int sourceY, std::span<const Pixel> row) {
        const auto y = static_cast<std::size_t>(sourceY / packer.Step());
        packer.Add(sourceY, row, pixels.Pixels().subspan(y * levels[0].width, levels[0].width));
    });
    if (!isWhole) return {};
    return pixels;
}

bool RowPacker::Add(int sourceY, std::span<const Pixel> row, std::span<Pixel> into) {
    Premultiply(row, _halved ? _pair[sourceY % 2] : into);
    if (sourceY % Step() != 0) return false;
    if (_halved) Halve(_pair[0], _pair[1], into);
    return true;
}

void Unpremultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
    }
}

PageCopies::Copy& PageCopies::Prepare(const Batch::Page& page) {
    const TexturePtr& texture = page.texture;
    Copy& copy = _copies[texture.get()];
    copy.lastFrame = _frame;
    const auto addMipmaps = [&copy] {
        copy.bytes += copy.bytes / 3;
        copy.hasMipmaps = true;
    };

    // An expired source means that this texture is new, perhaps at a dead one's address.
    if (!HasCopy(page)) {
        const bool halved = WouldHalve(page);
        copy = {.source = texture,
                .version = texture->Version(),
                .isHalved = halved,
                .lastFrame = _frame,
                .number = ++_copiesMade};
        copy.bytes = sizeof(Pixel) * texture->Width() * texture->Height() / (halved ? 4 : 1);
        PageBuffer read = TakeReading(texture, halved);
        KeepWithinBudget();
        const std::vector<PageLevel> levels = PageLevels(*texture, halved, true);
        const bool hasReadMipmaps = read.Pixels().size() == PixelsIn(levels);
        copy.held = Make(*texture, halved, std::move(read), levels);
        if (hasReadMipmaps) addMipmaps();
        StartReads();
    }
    if (page.shrunk && !copy.hasMipmaps) {
        const std::vector<PageLevel> levels = PageLevels(*texture, copy.isHalved, true);
        PageBuffer made = TakeMipmapping(texture.get(), copy);
        if (made.Pixels().empty()) {
            AddMipmaps(*copy.held, levels);
        } else {
            TakeMipmaps(*copy.held, std::move(made), levels);
        }
        addMipmaps();
    }
    return copy;
}

const PageCopies::Copy* PageCopies::Find(const Batch::Page& page) const {
    const auto found = _copies.find(page.texture.get());
    return found == _copies.end() ? nullptr : &found->second;
}

void PageCopies::EndFrame() {
    std::erase_if(_copies, [](const auto& entry) { return entry.second.source.expired(); });
    KeepWithinBudget();
    // Mipmaps made for a copy that has since gone, or been made again, are of no use.
    std::erase_if(_mipmappings, [this](const auto& entry) {
        const auto copy = _copies.find(entry.first);
        return copy == _copies.end() || copy->second.number != entry.second.copy;
    });
    ++_frame;
}

void PageCopies::KeepForThisFrame(std::span<const RenderPass> passes) {
    for (const RenderPass& pass : passes) {
        for (const Batch& batch : pass.batches) {
            for (const Batch::Page& page : batch.pages) _copies[page.texture.get()].lastFrame = _frame;
        }
    }
}

void PageCopies::BeginFrame(std::span<const RenderPass> passes) {
    KeepForThisFrame(passes);
    for (const Batch::Page& page : PagesOf(passes)) Prepare(page);
}

void PageCopies::KeepWithinBudget() {
    std::size_t bytes = 0;
    for (const auto& [texture, copy] : _copies) bytes += copy.bytes;
    for (const auto& [texture, reading] : _readings) bytes += reading.pixels.valid() ? reading.bytes : 0;
    while (bytes > BUDGET_BYTES) {
        const auto oldest =
            std::ranges::min_element(_copies, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == _frame) return;
        bytes -= oldest->second.bytes;
        _copies.erase(oldest);
    }
}

bool PageCopies::HasCopy(const Batch::Page& page) const {
    const auto found = _copies.find(page.texture.get());
    if (found == _copies.end() || found->second.source.expired()) return false;
    const Copy& copy = found->second;
    return copy.version == page.texture->Version() && !(copy.isHalved && page.sharp);
}

// An expired source means that the texture is new, perhaps at a dead one's address.
bool PageCopies::WouldHalve(const Batch::Page& page) const {
    const auto found = _copies.find(page.texture.get());
    const bool isNew = found == _copies.end() || found->second.source.expired();
    return isNew && !page.sharp && CanBeHalved(*page.texture);
}

void PageCopies::Prefetch(std::span<const RenderPass> passes, bool needed) {
    if (needed) {
        // Room is made for what is read by freeing copies, but not those that the frame is about to draw.
        KeepForThisFrame(passes);
        return Ask(PagesOf(passes), true);
    }
    PrefetchNear(PagesNear(passes));
}

// Read in the order in which they may come into view. A frame wants all of its own at once.
void PageCopies::PrefetchNear(std::span<const PageNear> pages) {
    std::vector<const PageNear*> nearest;
    for (const PageNear& page : pages) nearest.push_back(&page);
    std::ranges::stable_sort(nearest, {}, &PageNear::away);
    std::vector<Batch::Page> ordered;
    for (const PageNear* page : nearest) ordered.push_back(page->page);
    Ask(ordered, false);
}

void PageCopies::Ask(std::span<const Batch::Page> pages, bool needed) {
    std::vector<const Texture*> wanted;
    for (const Batch::Page& page : pages) {
        const TexturePtr& texture = page.texture;
        if (HasCopy(page)) {
            if (!needed) StartMipmaps(page);
            continue;
        }
        const auto found = _readings.find(texture.get());
        if (found != _readings.end() && found->second.source.lock() == texture &&
            found->second.halved == WouldHalve(page)) {
            found->second.lastWanted = _frame;
            found->second.withMipmaps |= page.shrunk;  // if it has not started yet
            if (needed && !std::exchange(found->second.needed, true) && !found->second.pixels.valid()) {
                std::erase(_queue, texture.get());
                wanted.push_back(texture.get());
            }
            continue;
        }
        Texture::FileRows rows = texture->RowsFromFile();
        if (!rows) continue;
        std::erase(_queue, texture.get());
        _readings[texture.get()] = {
            .source = texture,
            .rows = std::move(rows),
            .halved = WouldHalve(page),
            .withMipmaps = page.shrunk,
            .lastWanted = _frame,
            .version = texture->Version(),
            .needed = needed,
        };
        wanted.push_back(texture.get());
    }
    if (!needed) {
        // What the last look round found and no frame has drawn since is no longer near.
        std::erase_if(_mipmappings, [&](const auto& entry) { return entry.second.lastWanted != _frame; });
        std::erase_if(_readings, [&](const auto& entry) {
            if (entry.second.lastWanted == _frame) return false;
            std::erase(_queue, entry.first);
            return true;
        });
    }
    _queue.insert(needed ? _queue.begin() : _queue.end(), wanted.begin(), wanted.end());
    StartReads();
}

void PageCopies::StartReads() {
    std::size_t waiting = 0;
    int readingAhead = 0;
    for (const auto& [texture, reading] : _readings) {
        if (!reading.pixels.valid()) continue;
        waiting += reading.bytes;
        readingAhead +=
            !reading.needed && reading.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }
    bool hasStarted = false;
    while (!_queue.empty()) {
        Reading& reading = _readings.at(_queue.front());
        if (!reading.needed && readingAhead >= MOST_READS_AHEAD) break;
        const TexturePtr texture = reading.source.lock();
        if (!texture) {
            _readings.erase(_queue.front());
            _queue.pop_front();
            continue;
        }
        std::vector<PageLevel> levels = PageLevels(*texture, reading.halved, reading.withMipmaps);
        const std::size_t bytes = sizeof(Pixel) * PixelsIn(levels);
        if (waiting > 0 && waiting + bytes > READ_AHEAD_BYTES) break;
        waiting += reading.bytes = bytes;
        hasStarted = true;
        readingAhead += !reading.needed;
        reading.frameStarted = _frame;
        reading.job =
            std::make_shared<ReadJob>(std::move(reading.rows), glm::ivec2(texture->Width(), texture->Height()),
                                      reading.halved, std::move(levels));
        reading.pixels = Workers::Start([job = reading.job] { return job->Take().value_or(PageRead()); });
        _queue.pop_front();
    }
    if (hasStarted) KeepWithinBudget();
}

PageBuffer PageCopies::TakeReading(const TexturePtr& texture, bool halved) {
    const auto found = _readings.find(texture.get());
    if (found == _readings.end()) return {};
    Reading reading = std::move(found->second);
    _readings.erase(found);
    if (!reading.pixels.valid()) std::erase(_queue, texture.get());
    if (reading.source.lock() != texture || reading.halved != halved || !reading.pixels.valid()) return {};
    // A page that no worker has begun since an earlier frame waits behind other work: it is read here instead. One
    // handed out in this frame is left to a worker, which beside the main thread reads it as soon.
    std::optional<PageRead> taken = reading.frameStarted < _frame ? reading.job->Take() : std::nullopt;
    PageRead read = taken ? std::move(*taken) : reading.pixels.get();
    texture->KnowOpacity(std::move(read.opaque), reading.version);
    return std::move(read.pixels);
}

void PageCopies::StartMipmaps(const Batch::Page& page) {
    const Copy& copy = _copies.at(page.texture.get());
    if (!page.shrunk || copy.hasMipmaps || !copy.held) return;
    const auto found = _mipmappings.find(page.texture.get());
    if (found != _mipmappings.end() && found->second.copy == copy.number) {
        found->second.lastWanted = _frame;
        return;
    }
    std::function<PageBuffer()> make = MipmapsMaker(*copy.held, PageLevels(*page.texture, copy.isHalved, true));
    if (make) _mipmappings[page.texture.get()] = {copy.number, _frame, Workers::Start(std::move(make))};
}

PageBuffer PageCopies::TakeMipmapping(const Texture* texture, const Copy& copy) {
    const auto found = _mipmappings.find(texture);
    if (found == _mipmappings.end()) return {};
    Mipmapping mipmapping = std::move(found->second);
    _mipmappings.erase(found);
    if (mipmapping.copy != copy.number) return {};
    return mipmapping.pixels.get();
}

void PageCopies::FreeUnused() {
    _mipmappings.clear();
    _readings.clear();
    _queue.clear();
    std::erase_if(_copies, [this](const auto& entry) { return entry.second.lastFrame < _frameOfLastFree; });
    _frameOfLastFree = _frame;
    malloc_trim(0);  // without a graphics card the copies may be on the heap, which keeps its holes
}

}  // namespace engine
