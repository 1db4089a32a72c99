#pragma once

#include "document/chart_update.h"
#include "platform/file_read.h"

#include <string>

class MainWindow;

// The list at path as bytes, or the message saying why it cannot be read (in the current
// language), as the import reads lists.
struct ChartListFile {
    FileReadResult file;
    std::string refusal;
    std::string_view bytes() const
    {
        return {reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()};
    }
};
ChartListFile readChartListFile(const std::string& path);

// Asks for a list with the open chooser and lays the open chart out again from it, as one
// undo step; the change report is shown when done. When the new chart needs the cells of
// items added by hand, asks whether to remove them. A refused list changes nothing.
void updateChartFromList(MainWindow& window);
