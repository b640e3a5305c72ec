#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class FieldValue;

/// A baked sound, by name. It holds no samples, so it is cheap to load and to copy. An empty one is false.
class AudioClip {
public:
    AudioClip() = default;

    /// Logs an error when it is missing.
    static AudioClip Load(std::string_view name);
    /// The same, but quiet.
    static AudioClip Find(std::string_view name);

    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return _name; }
    /// In seconds.
    float Length() const { return _length; }
    std::filesystem::path File() const;

private:
    std::string _name;
    float _length = 0;
};

/// A clip's name; null or "" for none.
void ReadField(const FieldValue& value, AudioClip& field);

}  // namespace engine
