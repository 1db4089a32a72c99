#pragma once

#include "document/chart_people.h"

#include <functional>
#include <string>
#include <vector>

// Where the photos of a list are found: relative paths are taken from the list's folder, and
// readable says whether a picture can be shown (the document decodes no pictures). Without
// readable the photos of a list are left out.
struct ChartPhotoSource {
    std::string folder;
    std::function<bool(const std::string&)> readable;
};

// Gives each person's photo the path it is read from, or clears it with a warning naming the
// line when the picture is missing, cannot be read or its path does not fit a cell.
std::vector<ChartWarning> resolveChartPhotos(std::vector<ChartPerson>& people,
                                             const ChartPhotoSource& source);

// The picture field of a photo's cell, as the picture tool writes it: the path, a bar and the
// colour that shows behind a transparent picture.
std::string chartPhotoReference(const std::string& path, Colour background);

// The path of a picture field (what comes before the bar).
std::string chartPicturePath(const std::string& reference);
