#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace engine {

/// One named action of a skeleton, as the baker sampled it.
struct Animation {
    /// Turn, X and Y add to the rest pose and the scales multiply it; the others take its place.
    enum Channel { Turn, X, Y, ScaleX, ScaleY, Alpha, Red, Green, Blue, CHANNEL_COUNT };

    /// A number that changes smoothly. The samples are evenly spaced from the start to the end.
    struct Curve {
        int part = 0;
        Channel channel = Turn;
        std::vector<float> samples;

        float At(float progress) const;
    };

    /// A part's attachment or its depth, which change at once.
    struct Switch {
        enum Kind { Attachment, Depth };
        static constexpr int REST = -2;  ///< a value that leaves the part as it would otherwise be

        int part = 0;
        Kind kind = Attachment;
        std::vector<std::pair<float, int>> keys;  ///< seconds and value, in order

        int At(float seconds) const;
    };

    struct Cue {
        float time = 0;
        std::string name;
    };

    std::string name;
    float duration = 0;
    std::vector<Curve> curves;
    std::vector<Switch> switches;
    std::vector<Cue> events;  ///< in order of time
};

/// What all skeletons of one kind share: parts, skins, attachments and animations. Lengths are in units, y up.
struct SkeletonData {
    static constexpr int NONE = -1;

    /// A bone and the slot of the same name.
    struct Part {
        std::string name;
        int parent = NONE;
        Vec2 joint{};     ///< in the drawing
        Vec2 position{};  ///< at rest, from the parent's joint
        float turn = 0;
        Vec2 scale{1, 1};
        Color color;
        int attachment = NONE;
    };

    /// A picture and where its pivot lies in the drawing. Without a name it shows nothing.
    struct Look {
        std::string pictureName;
        Vec2 pivot{};

        const Picture& GetPicture() const;
        mutable Picture loaded;
    };

    struct Attachment {
        std::string name;
        std::vector<Look> looks;  ///< one for each skin, or one for all

        const Look& In(int skin) const { return looks[looks.size() == 1 ? 0 : skin]; }
    };

    /// While `part` shows `open`, it shows `shut` for a moment now and then.
    struct Blink {
        int part = NONE;
        int open = NONE;
        int shut = NONE;
    };

    /// The skeleton of that resource name, or null. It is read once in a run.
    static std::shared_ptr<const SkeletonData> Find(std::string_view name);
    static std::string FileOf(std::string_view name);
    static SkeletonData FromBytes(std::string_view bytes);
    std::string ToBytes() const;

    /// Parts are drawn by depth. The gaps leave room just above and below each one.
    static int DepthOf(int part) { return 2 * part + 1; }

    /// An index, or NONE.
    int FindPart(std::string_view partName) const;
    int FindSkin(std::string_view skinName) const;
    int FindAttachment(std::string_view attachmentName) const;
    const Animation* FindAnimation(std::string_view animationName) const;

    std::string name;
    std::vector<Part> parts;        ///< back to front
    std::vector<int> parentsFirst;  ///< every part's index, after its parent's
    std::vector<std::string> skins;
    std::vector<Attachment> attachments;
    std::vector<Animation> animations;
    Blink blink;
    int ambient = NONE;  ///< an animation that loops for ever on top of all others
    float defaultMix = 0;
};

}  // namespace engine
