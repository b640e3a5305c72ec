/*
 * Keeps pictures as image files in two folders, one for the sketchbook and one for letters, behind
 * two matching sets of functions. Access by position goes through Photos, which lists and sorts
 * the folder at each call; PhotoAt or LoadRange picks from that list, and CreateSpriteByPath turns
 * a path into a picture. Save writes the new file, drops the oldest if the folder was full and
 * only then sets the new-photo state in GameData.
 */
#include "rooms/photos/photo_store.h"

#include <set>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/per_run.h"
#include "engine/render/outside_picture.h"
#include "rooms/photos/photo_game_data.h"

namespace Tuvani::Velvetpaw::Core::Util {
namespace {

namespace fs = std::filesystem;

constexpr int MAX_LETTERS = 1;
constexpr const char* DRAFT_NAME = "draft.part";
constexpr const char* PLACEHOLDER = "photos/damaged";

fs::path FolderNamed(const char* name) {
    // An empty data folder must stay an empty path: joined with the name it would become a
    // relative folder, and photos would land in the working directory.
    return Application::DataFolder().empty() ? fs::path() : Application::DataFolder() / name;
}

fs::path LetterFolder() { return FolderNamed("letter"); }

/// A folder that cannot be made or read is empty.
std::vector<fs::path> AllFiles(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    return files;
}

std::vector<fs::path> Photos(const fs::path& folder) {
    std::vector<fs::path> files = AllFiles(folder);
    std::erase_if(files, [](const fs::path& file) {
        return !file.native().ends_with(".png") && !file.native().ends_with(".jpg");
    });
    // The names that Save gives hold the time in milliseconds with equally many digits, so sorting
    // them as text sorts them by age.
    std::ranges::sort(files);
    return files;
}

fs::path PhotoAt(const fs::path& folder, int index) {
    const std::vector<fs::path> photos = Photos(folder);
    // In an empty folder NEWEST gives 0 - 1, which wraps to the largest size_t, so at() throws as
    // it does for other positions out of range.
    return photos.at(index == NEWEST ? photos.size() - 1 : index);
}

std::vector<Picture> LoadRange(const fs::path& folder, int start, int end) {
    const std::vector<fs::path> photos = Photos(folder);
    // `end` is exclusive. With 5 photos, a range of 2 to 6 is cut to 2 to 5 and gives positions 2,
    // 3 and 4; a start at or past the end gives an empty list, not an exception.
    if (end == 0 || end > std::ssize(photos)) end = static_cast<int>(photos.size());
    std::vector<Picture> pictures;
    for (int i = start; i < end; ++i) pictures.push_back(CreateSpriteByPath(photos.at(i)));
    return pictures;
}

/// A file as it is now: one that is written again is another.
struct FileStamp {
    fs::path path;
    std::uintmax_t size = 0;
    fs::file_time_type written;

    auto operator<=>(const FileStamp&) const = default;
};

FileStamp StampOf(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // Braces evaluate from left to right, so `error` still tells about the size when it is tested,
    // before last_write_time overwrites it.
    return {file, error ? 0 : size, fs::last_write_time(file, error)};
}

void Remove(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error) Log::Error("Cannot delete {}: {}", file.string(), error.message());
}

/// The file appears whole or not at all.
void WriteWhole(const Texture& image, const fs::path& file) {
    const fs::path draft = file.parent_path() / DRAFT_NAME;
    std::error_code error;
    if (file.has_parent_path() && image.WritePng(draft)) {
        fs::rename(draft, file, error);
        if (!error) return;
    }
    fs::remove(draft, error);
    throw std::runtime_error("Cannot write the photo " + file.string());
}

void Save(const Texture& image, const fs::path& folder, int capacity) {
    const auto stamp = std::chrono::floor<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch());
    const std::string name = fmt::format("sketch_{}.png", stamp.count());
    Log::Debug("Saving {} in {}", name, folder.string());

    // Listed apart from the new one, which would be taken for the oldest after the clock was set back.
    std::vector<fs::path> older = Photos(folder);
    std::erase(older, folder / name);
    WriteWhole(image, folder / name);

    // `older` leaves out the new file, so with a capacity of 24 and 24 older photos one goes and
    // 24 remain. This comes after the write: a failed write throws first and costs no old photo.
    if (std::ssize(older) >= capacity) Remove(older.front());
    GameData::SaveNewImage() = true;
    GameData::SetLastImageName(name);
}

}  // namespace

fs::path SketchbookFolder() { return FolderNamed("sketchbook"); }

int GetSketchbookFileSize() { return static_cast<int>(Photos(SketchbookFolder()).size()); }

std::vector<std::string> GetSketchbookFiles() {
    std::vector<std::string> names;
    for (const fs::path& photo : Photos(SketchbookFolder())) names.push_back(photo.filename());
    return names;
}

std::vector<Picture> GetSketchbookSprites(int startIndex, int maxCount) {
    return LoadRange(SketchbookFolder(), startIndex, maxCount);
}

Picture GetSketchbookLastImage() { return CreateSpriteByPath(PhotoAt(SketchbookFolder(), NEWEST)); }

void DeleteImageFile(int index) { Remove(PhotoAt(SketchbookFolder(), index)); }

void DeleteImageFile(const std::string& fileName) {
    for (const fs::path& file : AllFiles(SketchbookFolder())) {
        if (file.filename() == fileName) Remove(file);
    }
}

void SaveSketchbookImage(const Texture& image) { Save(image, SketchbookFolder(), MAX_PHOTOS); }

int GetLetterFileSize() { return static_cast<int>(Photos(LetterFolder()).size()); }

std::vector<Picture> GetLetterSprites(int startIndex, int maxCount) {
    return LoadRange(LetterFolder(), startIndex, maxCount);
}

void DeleteLetterImageFile(int index) { Remove(PhotoAt(LetterFolder(), index)); }

void SaveLetterImage(const Texture& image) { Save(image, LetterFolder(), MAX_LETTERS); }

Picture CreateSpriteByPath(const fs::path& path) {
    const TexturePtr texture = LoadTexture(path);
    PictureData data = (texture ? Picture::FromTexture(texture) : Picture::Load(PLACEHOLDER)).Data();
    data.name = "photos/" + path.filename().string();
    return Picture(std::move(data));
}

TexturePtr LoadTexture(const fs::path& filePath) {
    // The album and the book fill their slots again after each deletion: a photo that cannot be shown is read, and
    // logged, once in a run, as long as its file stays as it is.
    auto& unreadable = PerRun<std::set<FileStamp>>();
    const FileStamp stamp = StampOf(filePath);
    if (unreadable.contains(stamp)) return nullptr;
    TexturePtr texture = OutsidePicture::ReadFile(filePath);
    // Only failures are remembered. A missing file gets a stamp too, and when it appears its size
    // and time give a new one, so it is tried again.
    if (!texture) unreadable.insert(stamp);
    return texture;
}

}  // namespace Tuvani::Velvetpaw::Core::Util
