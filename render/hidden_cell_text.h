#pragma once

#include <string_view>

struct FontRequest;
struct Raster;
struct ShapeCover;

// Whether a cell's text, as drawCellText draws it into the area at (x, y), w wide, can put no
// pixel that shows: every place its glyphs can reach lies off the target or under boxes and
// lines painted later. Told from where the face's glyphs land per em, without laying the text
// out, nor even making the font, in the cell's own size: a table of thousands of huge sizes,
// each hidden under the next cell's box but for a sliver its letters never reach, would
// otherwise make every size with every fallback face, and Qt's font cache slows with each one
// kept. Turned text and unknown alignments are never judged hidden.
bool cellTextHidden(const Raster& target, const ShapeCover& shapes, int order,
                    std::u16string_view text, int alignment, int x, int y, int w,
                    const FontRequest& request);
