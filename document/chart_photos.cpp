/*
 * Gives imported people the paths their photos are read from, or clears them with a warning, and
 * builds and splits the picture field of a photo cell: the path, a bar, and the background colour
 * in decimal.
 */
#include "document/chart_photos.h"

#include "document/cell_record.h"

#include <filesystem>

namespace {

// The longest background the reference may carry, a 32-bit number in decimal.
constexpr std::size_t LongestColourText = 11;

} // namespace

std::vector<ChartWarning> resolveChartPhotos(std::vector<ChartPerson>& people,
                                             const ChartPhotoSource& source)
{
    std::vector<ChartWarning> warnings;
    for (ChartPerson& person : people) {
        if (person.photo.empty())
            continue;
        // Without a readable test the photos are cleared and no warning is given.
        if (!source.readable) {
            person.photo.clear();
            continue;
        }
        const std::filesystem::path given(person.photo);
        std::string path =
            given.is_absolute()
                ? given.lexically_normal().string()
                : (std::filesystem::path(source.folder) / given).lexically_normal().string();
        // A path the cell cannot hold whole would name another file once cut.
        const std::size_t room = CellRecord{}.picture.size() - 1;
        // The path, the bar and the longest colour must fit together, so a 100-byte path needs 112
        // of room. A bar inside the path would end the path early when chartPicturePath splits the
        // field.
        const bool fits =
            path.size() + 1 + LongestColourText <= room && path.find('|') == std::string::npos;
        if (!fits || !source.readable(path)) {
            ChartWarning warning;
            warning.line = person.line;
            warning.name = person.name;
            warning.photoUnreadable = true;
            // The warning keeps the photo as the list wrote it, not the resolved path.
            warning.photo = person.photo;
            warnings.push_back(std::move(warning));
            path.clear();
        }
        person.photo = std::move(path);
    }
    return warnings;
}

std::string chartPhotoReference(const std::string& path, Colour background)
{
    return path + "|" + std::to_string(background);
}

std::string chartPicturePath(const std::string& reference)
{
    // Without a bar the whole field is the path.
    return reference.substr(0, reference.find('|'));
}
