#pragma once

#include "document/colour.h"
#include "platform/atomic_file.h"
#include "render/cut_export.h"

#include <string>

class MessageService;
struct PainterState;
struct Raster;
struct TableGrid;

// The largest scale a cut picture is written at.
constexpr int MaxCutScale = 8;

// What a cut export writes: the command's kind, the file, the scale of a picture format (the
// bitmap command and picture extensions; vector output is drawn at true size) and the title a
// PDF or SVG document gets.
struct CutOutput {
    CutExportKind kind = CutExportKind::Jpeg;
    std::string path;
    int scale = 1;
    std::string title;
};

// True for a path ending in ".svg" (any case).
bool isSvgPath(const std::string& path);
// Whether the JPEG command writes that path as vector drawing (".pdf", ".svg").
bool isVectorCutPath(const std::string& path);

// Paints the cut without the editing aids on the background onto a raster of any kind (a
// scaled raster, a vector device) as paintCutPicture paints it onto the canvas.
void paintCutOnto(Raster& target, const TableGrid& grid, PainterState& painter,
                  Colour favouriteBackground, MessageService& messages);

// Paints and writes the cut: its size comes from painting it onto canvas (a 1122 x 1122 raster,
// left as painted); a ".pdf" or ".svg" name of the JPEG command gets vector drawing with text
// kept as text, any other the picture at the output's scale in the command's format.
FileWriteResult writeCut(const CutOutput& output, Raster& canvas, const TableGrid& grid,
                         PainterState& painter, Colour favouriteBackground,
                         MessageService& messages);
