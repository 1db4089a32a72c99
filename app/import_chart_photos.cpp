#include "app/import_chart_photos.h"

#include "platform/picture_codec.h"

#include <filesystem>

ChartPhotoSource chartPhotoSource(const std::string& listPath)
{
    ChartPhotoSource source;
    std::filesystem::path folder = std::filesystem::path(listPath).parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    source.folder = (error ? folder : absolute).lexically_normal().string();
    // The painter draws what decodes; a photo that would show as an empty square is reported
    // now, while the line that names it can be told.
    source.readable = [](const std::string& path) { return loadPicture(path).has_value(); };
    return source;
}
