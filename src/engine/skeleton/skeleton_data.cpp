/*
 * Reads and writes skeleton files, finds their contents by name, and samples curves and switches.
 * One walk over the fields, Transfer, serves both directions: Writer appends what it visits to a
 * string, and Reader fills the same fields from the front of a view, so both keep the same order.
 * Find ties this together: it reads a file through FromBytes and shares the one result for the
 * rest of the run.
 */
#include "engine/skeleton/skeleton_data.h"

#include <cstring>

#include "engine/core/per_run.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

struct LoadedSkeletons {
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> byName;
};

/// Lists what is stored of a value, for reading and for writing alike.
template <class Archive, class T>
void Transfer(Archive& archive, T& v) {
    using Type = std::remove_const_t<T>;
    // These go out as raw memory, so the file has the byte order and layout of the platform that
    // wrote it. The order of fields in the branches below is the file format: changing it makes
    // existing files unreadable.
    if constexpr (std::is_trivially_copyable_v<Type> || std::same_as<Type, Vec2>) {
        archive.Bytes(&v, sizeof v);
    } else if constexpr (std::same_as<Type, Animation::Curve>) {
        archive(v.part, v.channel, v.samples);
    } else if constexpr (std::same_as<Type, Animation::Switch>) {
        archive(v.part, v.kind, v.keys);
    } else if constexpr (std::same_as<Type, Animation::Cue>) {
        archive(v.time, v.name);
    } else if constexpr (std::same_as<Type, Animation>) {
        archive(v.name, v.duration, v.curves, v.switches, v.events);
    } else if constexpr (std::same_as<Type, SkeletonData::Part>) {
        archive(v.name, v.parent, v.joint, v.position, v.turn, v.scale, v.color, v.attachment);
    } else if constexpr (std::same_as<Type, SkeletonData::Look>) {
        archive(v.pictureName, v.pivot);
    } else if constexpr (std::same_as<Type, SkeletonData::Attachment>) {
        archive(v.name, v.looks);
    } else if constexpr (std::same_as<Type, SkeletonData>) {
        archive(v.name, v.parts, v.parentsFirst, v.skins, v.attachments, v.animations, v.blink, v.ambient,
                v.defaultMix);
    } else if constexpr (requires { v.second; }) {
        archive(v.first, v.second);
    } else {
        archive.Count(v);
        if constexpr (std::is_arithmetic_v<typename Type::value_type>) {
            archive.Bytes(v.data(), v.size() * sizeof v[0]);
        } else {
            for (auto& item : v) archive(item);
        }
    }
}

struct Writer {
    std::string bytes;

    void operator()(const auto&... values) { (Transfer(*this, values), ...); }
    void Count(const auto& list) { (*this)(static_cast<uint32_t>(list.size())); }
    void Bytes(const void* from, size_t size) { bytes.append(static_cast<const char*>(from), size); }
};

struct Reader {
    std::string_view bytes;

    void operator()(auto&... values) { (Transfer(*this, values), ...); }
    void Count(auto& list) {
        uint32_t count = 0;
        (*this)(count);
        // An item takes at least one byte in the file, so a count above the number of bytes left
        // must be wrong. It is refused before resize can allocate for it.
        Expect(count);
        list.resize(count);
    }
    void Bytes(void* to, size_t size) {
        Expect(size);
        if (size > 0) std::memcpy(to, bytes.data(), size);
        bytes.remove_prefix(size);
    }
    void Expect(size_t size) const {
        if (size > bytes.size()) throw std::runtime_error("a skeleton file is cut short");
    }
};

template <class List, class Projection = std::identity>
int IndexOf(const List& list, std::string_view name, Projection projection = {}) {
    // The first match wins when a name occurs twice.
    const auto found = std::ranges::find(list, name, projection);
    return found == list.end() ? SkeletonData::NONE : static_cast<int>(found - list.begin());
}

}  // namespace

float Animation::Curve::At(float progress) const {
    // Needs at least one sample. With five, a progress of 0.6 gives position 2.4, which is 0.4 of
    // the way from sample 2 to sample 3. Progress 1 has no next sample and returns the last.
    const float position = progress * static_cast<float>(samples.size() - 1);
    const auto index = static_cast<size_t>(position);
    if (index + 1 >= samples.size()) return samples.back();
    return Lerp(samples[index], samples[index + 1], position - static_cast<float>(index));
}

int Animation::Switch::At(float seconds) const {
    constexpr float ROUNDING = 1e-4f;
    // Finds the last key at or before the time. With keys at 0.5 and 1.0, a time of 0.7 gives the
    // first one's value, 0.2 gives REST, and 0.99995 already counts as 1.0.
    const auto next = std::ranges::upper_bound(keys, seconds + ROUNDING, {}, &std::pair<float, int>::first);
    return next == keys.begin() ? REST : std::prev(next)->second;
}

const Picture& SkeletonData::Look::GetPicture() const {
    // Loads on first use, even through a const Look. A look without a name keeps its default
    // picture.
    if (!loaded && !pictureName.empty()) loaded = Picture::Load(pictureName);
    return loaded;
}

std::shared_ptr<const SkeletonData> SkeletonData::Find(std::string_view name) {
    auto& loaded = PerRun<LoadedSkeletons>().byName;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    const auto bytes = Resources::ReadFile(FileOf(name));
    if (!bytes) return nullptr;
    // The right side of the assignment runs first, so a file that fails to parse throws without
    // leaving a null entry in the map.
    return loaded[std::string(name)] = std::make_shared<SkeletonData>(FromBytes(*bytes));
}

std::string SkeletonData::FileOf(std::string_view name) { return fmt::format("skeletons/{}.bin", name); }

SkeletonData SkeletonData::FromBytes(std::string_view bytes) {
    SkeletonData data;
    Reader{bytes}(data);
    return data;
}

std::string SkeletonData::ToBytes() const {
    Writer writer;
    writer(*this);
    return std::move(writer.bytes);
}

int SkeletonData::FindPart(std::string_view partName) const { return IndexOf(parts, partName, &Part::name); }

int SkeletonData::FindSkin(std::string_view skinName) const { return IndexOf(skins, skinName); }

int SkeletonData::FindAttachment(std::string_view attachmentName) const {
    return IndexOf(attachments, attachmentName, &Attachment::name);
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    const int index = IndexOf(animations, animationName, &Animation::name);
    return index == NONE ? nullptr : &animations[index];
}

}  // namespace engine
