#pragma once

#include "document/chart_photos.h"

#include <string>

// How the import finds the photos of the list at listPath: relative paths from the list's
// folder, a photo shown only when its picture decodes.
ChartPhotoSource chartPhotoSource(const std::string& listPath);
