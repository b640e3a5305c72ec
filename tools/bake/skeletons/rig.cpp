/*
 * Builds a skeleton's data, apart from its animations, out of its lineage of documents and the
 * baked pictures. Pictures are gathered generation by generation, with later ones replacing
 * earlier ones, and are then folded into attachments with a look for each skin. The parts are put
 * in drawing order, and each is placed relative to its parent. The steps of Build depend on each
 * other: placing a part looks up attachments, their joints and the other parts by name. Names that
 * cannot be resolved fail at the YAML node that wrote them.
 */
#include "bake/skeletons/rig.h"

namespace bake {
namespace {

using engine::SkeletonData;
using engine::Vec2;

constexpr int NONE = SkeletonData::NONE;
constexpr double DEFAULT_MIX = 0.1;
constexpr const char* ROOT = "root";

// Drawings count y downwards and the skeleton upwards, hence the sign.
Vec2 InUnits(glm::vec2 drawn) { return Vec2(drawn.x, -drawn.y) / engine::PIXELS_PER_UNIT; }

Vec2 ReadPoint(const Yaml& point) {
    if (point.Items().size() != 2) point.Fail("a point is [x, y]");
    return InUnits({point.Items()[0].Number(), point.Items()[1].Number()});
}

/// A part's setting, where the part may also be written as nothing or as just its parent.
const Yaml& Option(const Yaml& part, std::string_view key) {
    // Static, because a reference to it is returned.
    static const Yaml missing;
    if (part.IsMap()) return part[key];
    // A part written as a bare word answers "on" with that word and has no other settings.
    return key == "on" && !part.IsNull() ? part : missing;
}

class RigBuilder {
public:
    RigBuilder(const Lineage& lineage, const BakedArt& art) : _lineage(lineage), _art(art) {}

    SkeletonData Build() {
        _rig.name = _lineage.name;
        _rig.skins = Words(_lineage.Setting("skins"));
        _rig.defaultMix = static_cast<float>(_lineage.Setting("mix").Number(DEFAULT_MIX));
        // Attachments are made from the gathered pictures, and placing parts needs both the
        // attachments and the full list of parts, so this order is fixed.
        GatherPictures();
        MakeAttachments();
        OrderParts();
        PlaceRoot();
        for (int part = 1; part < std::ssize(_rig.parts); ++part) Place(part, 0);
        ReadBlink();
        // The result is moved out, so a builder can build only once.
        return std::move(_rig);
    }

private:
    std::vector<std::string> DrawingsOf(const SkeletonDocument& document) const {
        const std::filesystem::path file = document.source->At().file;
        std::vector<std::string> drawings;
        for (const Yaml* named : OneOrMany(document.yaml["art"])) {
            // A drawing is first sought beside the document that names it, and then under
            // "assets".
            std::string path = (file.parent_path() / named->String()).lexically_normal().generic_string();
            if (!_art.contains(path))
                path = ("assets" / std::filesystem::path(named->String()).relative_path()).string();
            if (!_art.contains(path)) named->Fail(fmt::format("there is no drawing \"{}\"", named->String()));
            drawings.push_back(path);
        }
        // Two extensions come off: "cats/cat.rig.yaml" would look for "cats/cat.svg". This applies
        // only to a document with a name and no "art", and it is no error if there is no such
        // drawing.
        const std::string namesake = (file.parent_path() / file.stem().stem()).generic_string() + ".svg";
        if (!document.yaml["art"] && document.yaml["name"] && _art.contains(namesake)) drawings.push_back(namesake);
        return drawings;
    }

    void GatherPictures() {
        for (const auto& generation : _lineage.generations) {
            // Starts afresh for each generation: two drawings of one generation may not share a
            // picture name, but a later generation may replace a picture of an earlier one.
            std::map<std::string, std::string> drawnIn;
            for (const SkeletonDocument* document : generation) {
                for (const std::string& drawing : DrawingsOf(*document)) AddDrawing(drawing, *document, drawnIn);
            }
        }
        const std::string prefix = _lineage.Setting("prefix").String("");
        if (prefix.empty()) return;
        // With the prefix "snow_", the picture "snow_hat" also goes in as "hat", in place of the
        // plain one. These are collected first because Overlay changes the map being walked here.
        std::map<std::string, const BakedPicture*> themed;
        for (const auto& [name, picture] : _pictures) {
            if (name.starts_with(prefix)) themed[name.substr(prefix.size())] = picture;
        }
        Overlay(themed);
    }

    void AddDrawing(const std::string& drawing, const SkeletonDocument& user,
                    std::map<std::string, std::string>& drawnIn) {
        std::map<std::string, const BakedPicture*> added;
        for (const BakedPicture& picture : _art.at(drawing)) {
            // Where the name is taken, emplace gives back the earlier entry, so this is the
            // drawing that had it first. Naming the same drawing twice is no clash.
            const std::string& first = drawnIn.emplace(picture.name, drawing).first->second;
            if (first != drawing) {
                user.yaml["art"].Fail(
                    fmt::format("the picture \"{}\" of {} is also in {}", picture.name, drawing, first));
            }
            added[picture.name] = &picture;
        }
        Overlay(added);
    }

    /// A picture that is replaced takes its palettes with it.
    void Overlay(const std::map<std::string, const BakedPicture*>& pictures) {
        // The name is compared up to its "@": a new "hat" drops the old "hat@red" but leaves
        // "hat.red", which is a picture of its own.
        std::erase_if(_pictures,
                      [&](const auto& old) { return pictures.contains(old.first.substr(0, old.first.find('@'))); });
        for (const auto& [name, picture] : pictures) _pictures[name] = picture;
    }

    SkeletonData::Look LookOf(const std::string& name, const std::string& skin) const {
        const std::string own = name + "." + skin;
        // The most specific picture wins. For "hat" in the skin "red" the order is "hat.red@red",
        // "hat.red", "hat@red", "hat". If none exists the look stays empty.
        for (const std::string& candidate : {own + "@" + skin, own, name + "@" + skin, name}) {
            const auto found = _pictures.find(candidate);
            if (found != _pictures.end()) return {found->second->FullName(), InUnits(found->second->joint)};
        }
        return {};
    }

    void MakeAttachments() {
        for (const auto& [fullName, picture] : _pictures) {
            // "hat", "hat.red" and "hat@red" are all one attachment, "hat"; the variants only
            // serve as its looks.
            const std::string name = fullName.substr(0, fullName.find_first_of(".@"));
            // The plain picture sorts before its variants, so its pivot is the one that counts.
            if (!_joints.emplace(name, InUnits(picture->joint)).second) continue;
            auto& looks = _rig.attachments.emplace_back(SkeletonData::Attachment{name}).looks;
            for (const std::string& skin : _rig.skins) looks.push_back(LookOf(name, skin));
            if (looks.empty()) looks.push_back(LookOf(name, ""));
            const auto isLikeFirst = [&](const auto& look) { return look.pictureName == looks.front().pictureName; };
            // If all skins share a picture, a single look stands for them all.
            if (std::ranges::all_of(looks, isLikeFirst)) looks.resize(1);
        }
    }

    // Settles the drawing order, back to front. A part with "over" or "under" is moved next to its
    // neighbour: with body, tail, hat, a tail "over" hat gives body, hat, tail. Moves happen in
    // the order the parts are listed, so a later one sees the results of those before it.
    void OrderParts() {
        const std::vector<const Yaml*> listed = _lineage.Section("parts");
        _written = listed;
        for (const Yaml* part : listed) {
            if (part->Key() == ROOT) part->Fail("every skeleton has a part \"root\" already");
            if (!part->IsMap()) continue;
            part->AllowKeys(
                {"on", "shows", "at", "put", "turn", "scale", "sx", "sy", "alpha", "color", "over", "under"});
            const Yaml& neighbour = (*part)["over"] ? (*part)["over"] : (*part)["under"];
            if (!neighbour) continue;
            // Taken out before the search, so a part cannot be its own neighbour. The loop walks
            // the separate list, which stays as it was.
            std::erase(_written, part);
            const auto place = std::ranges::find(_written, neighbour.String(), &Yaml::Key);
            if (place == _written.end()) FailNo("part", neighbour.String(), neighbour);
            _written.insert((*part)["over"] ? place + 1 : place, part);
        }
        // The root takes index 0, so part i was written at _written[i - 1].
        _rig.parts.push_back({ROOT});
        for (const Yaml* part : _written) _rig.parts.push_back({part->Key()});
    }

    void PlaceRoot() {
        if (const Yaml& origin = _lineage.Setting("origin")) _rig.parts[0].joint = ReadPoint(origin);
        _rig.parentsFirst.push_back(0);
    }

    // Places a part after its parent, by recursion, so that parentsFirst lists every parent before
    // its children and the parent's joint is known when it is needed. Parts already placed return
    // at once, which also ends the recursion at the root.
    void Place(int index, size_t depth) {
        if (std::ranges::count(_rig.parentsFirst, index) > 0) return;
        const Yaml& written = *_written[index - 1];
        // A chain of parents cannot be longer than the number of written parts, so going deeper
        // means that it loops.
        if (depth > _written.size()) written.Fail("a part cannot hang on itself");

        SkeletonData::Part& part = _rig.parts[index];
        part.parent = RequirePart(Option(written, "on").String(ROOT), written);
        Place(part.parent, depth + 1);
        _rig.parentsFirst.push_back(index);

        // "none" leaves the part without a picture. If nothing is written, a picture with the
        // part's own name is used where there is one; a picture named outright must exist.
        const std::string shows = Option(written, "shows").String("");
        if (shows != "none")
            part.attachment = shows.empty() ? _rig.FindAttachment(part.name) : RequirePicture(shows, written);

        const Vec2 parentJoint = _rig.parts[part.parent].joint;
        // The joint is the part's pivot in the drawing: its picture's, or the parent's if it shows
        // nothing, unless "at" sets it.
        part.joint = part.attachment == NONE ? parentJoint : _joints.at(_rig.attachments[part.attachment].name);
        if (Option(written, "at")) part.joint = ReadPoint(written["at"]);
        // "put" moves the part but leaves its joint alone, so children keep their drawn distance
        // from it. With the parent's joint at (1, 2) and its own at (1.5, 3), a part without "put"
        // sits at (.5, 1).
        part.position = (Option(written, "put") ? ReadPoint(written["put"]) : part.joint) - parentJoint;
        ReadRestPose(written, part);
    }

    static void ReadRestPose(const Yaml& written, SkeletonData::Part& part) {
        const auto number = [&](std::string_view key, double usual) {
            return static_cast<float>(Option(written, key).Number(usual));
        };
        part.turn = number("turn", 0);
        // "scale" multiplies both axes, so "sx" -1 with "scale" 2 gives (-2, 2), a mirrored part.
        part.scale = Vec2(number("sx", 1), number("sy", 1)) * number("scale", 1);
        const std::string hex = Option(written, "color").String("fff");
        const auto color = engine::Color::Parse(hex.starts_with('#') ? hex : "#" + hex);
        if (!color) written.Fail("a colour is written like ff8080");
        // The opacity comes from "alpha" alone and replaces any that the colour brought along.
        part.color = color->WithAlpha(number("alpha", 1));
    }

    void ReadBlink() {
        const Yaml& blink = _lineage.Setting("blink");
        const std::vector<std::string> words = Words(blink);
        if (words.empty()) return;
        if (words.size() != 3) blink.Fail("blink names a part, its open picture and its shut picture");
        _rig.blink = {RequirePart(words[0], blink), RequirePicture(words[1], blink), RequirePicture(words[2], blink)};
    }

    int RequirePart(const std::string& name, const Yaml& where) const {
        const int part = _rig.FindPart(name);
        if (part == NONE) FailNo("part", name, where);
        return part;
    }

    int RequirePicture(const std::string& name, const Yaml& where) const {
        const int attachment = _rig.FindAttachment(name);
        if (attachment == NONE) FailNo("picture", name, where);
        return attachment;
    }

    [[noreturn]] void FailNo(std::string_view kind, const std::string& name, const Yaml& where) const {
        where.Fail(fmt::format("{} has no {} \"{}\"", _rig.name, kind, name));
    }

    const Lineage& _lineage;
    const BakedArt& _art;
    SkeletonData _rig;
    // By full name, with any skin and palette. The pointers lead into _art, which must outlive the
    // builder.
    std::map<std::string, const BakedPicture*> _pictures;
    std::map<std::string, Vec2> _joints;  // of the attachments
    std::vector<const Yaml*> _written;    // the parts after the root, back to front
};

}  // namespace

SkeletonData BuildRig(const Lineage& lineage, const BakedArt& art) { return RigBuilder(lineage, art).Build(); }

}  // namespace bake
