#include "render/picture_cover.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct Placed {
    QRect rect;
    int order;
};

// The bounding box of the pixels of a picture that no later picture hides, pixel by pixel.
QRect visibleBox(const std::vector<Placed>& pictures, std::size_t index, const QRect& raster)
{
    QRect box;
    const QRect own = pictures[index].rect & raster;
    for (int y = own.top(); y <= own.bottom(); ++y)
        for (int x = own.left(); x <= own.right(); ++x) {
            bool hidden = false;
            for (std::size_t later = index + 1; later < pictures.size() && !hidden; ++later)
                hidden = pictures[later].rect.contains(x, y);
            if (!hidden)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

PictureCover coverOf(const std::vector<Placed>& pictures, const QRect& raster)
{
    PictureCover cover(raster.width(), raster.height());
    for (const Placed& p : pictures)
        cover.add(p.rect, p.order);
    cover.finish();
    return cover;
}

// A table of slots far larger than the raster, each starting one cell further on: every
// picture shows only the strip the later ones leave, and the cover must find exactly that.
TEST(PictureCover, a_stack_of_slots_running_off_the_raster_shows_each_exactly)
{
    const QRect raster(0, 0, 100, 80);
    struct Case {
        const char* name;
        int left;
        int step;
    };
    // Slots starting at the raster's left edge, and inset by a line as table cells are.
    for (const Case& c : {Case{"from_the_edge", 0, 7}, Case{"inset_by_a_line", 1, 7},
                          Case{"overlapping_steps", 2, 3}}) {
        std::vector<Placed> pictures;
        for (int r = 0; r < 14; ++r)
            for (int col = 0; col < 16; ++col)
                pictures.push_back(
                    {QRect(c.left + col * c.step, c.left + r * c.step, 5000, 5000), r * 16 + col});
        const PictureCover cover = coverOf(pictures, raster);
        for (std::size_t i = 0; i < pictures.size(); ++i)
            ASSERT_EQ(cover.uncovered(pictures[i].rect, pictures[i].order),
                      visibleBox(pictures, i, raster))
                << c.name << " picture " << i;
    }
}

// Whatever the stack, a picture is never cut where it shows.
TEST(PictureCover, what_shows_always_lies_within_the_uncovered_part)
{
    const QRect raster(0, 0, 60, 50);
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<Placed> pictures;
        const int count = 1 + int(random() % 12);
        for (int i = 0; i < count; ++i) {
            const int x = int(random() % 80) - 10;
            const int y = int(random() % 70) - 10;
            pictures.push_back(
                {QRect(x, y, 1 + int(random() % 70), 1 + int(random() % 60)), i * 2});
        }
        const PictureCover cover = coverOf(pictures, raster);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const QRect shown = cover.uncovered(pictures[i].rect, pictures[i].order);
            const QRect visible = visibleBox(pictures, i, raster);
            ASSERT_TRUE(visible.isEmpty() || shown.contains(visible))
                << "round " << round << " picture " << i;
        }
    }
}

} // namespace
