// Writes the world map from the Natural Earth shapefiles at 1:50m.

#include <fmt/core.h>
#include <shapefil.h>

#include <cmath>
#include <memory>

#include "platform/system/error.h"
#include "platform/system/files.h"
#include "tool.h"

namespace lumvaro {
namespace {

// One unit is a hundredth of a degree, with y pointing south. The view box is the page's
// `WorldMapBounds`. It starts west of the date line, so the land is drawn a second time there.
// The coast is drawn first and half covered by the land, which hides the seam between the two.
constexpr std::string_view Document =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="3600" height="1800" preserveAspectRatio="none"
  viewBox="-18060.242324335462 -9040 36060.242324335462 18110">
<title>The world in equirectangular projection, from Natural Earth (public domain)</title>
<defs>
<path id="shapes" fill-rule="evenodd" d="{land}"/>
<g id="land"><use href="#shapes"/><use href="#shapes" x="-36000"/></g>
</defs>
<rect x="-18100" y="-9100" width="36200" height="18200" fill="#d8e9f5"/>
<use href="#land" fill="none" stroke="#84a1b6" stroke-width="22" stroke-linejoin="bevel"/>
<use href="#land" fill="#fbf8ee"/>
<path fill="none" stroke="#c4b9a6" stroke-width="11" stroke-linejoin="bevel" d="{borders}"/>
</svg>
)svg";

constexpr double UnitsPerDegree = 100;
constexpr double LeastStep = 4; // units; less than half a pixel of the widest picture

struct Vertex {
    long x;
    long y;
};

/// Where the data are cut off, along the date line and at the South Pole, the land is carried on a
/// little, so that no coast shows there.
Vertex Project(double longitude, double latitude) {
    if (std::abs(longitude) > 179.999) longitude = std::copysign(180.2, longitude);
    if (latitude < -89.9) latitude = -91;
    return {std::lround(longitude * UnitsPerDegree), std::lround(-latitude * UnitsPerDegree)};
}

std::string SubPath(const SHPObject& shape, int part) {
    const int begin = shape.panPartStart[part];
    const int end = part + 1 < shape.nParts ? shape.panPartStart[part + 1] : shape.nVertices;
    Vertex pen = Project(shape.padfX[begin], shape.padfY[begin]);
    std::string path = fmt::format("\nM{} {}l", pen.x, pen.y);
    for (int i = begin + 1; i < end; ++i) {
        const Vertex next = Project(shape.padfX[i], shape.padfY[i]);
        if (i + 1 < end && std::hypot(next.x - pen.x, next.y - pen.y) < LeastStep) continue;
        path += fmt::format("{: }{: }", next.x - pen.x, next.y - pen.y);
        pen = next;
    }
    return shape.nSHPType == SHPT_POLYGON ? path + 'z' : path;
}

std::string PathOf(const std::string& shapefile) {
    const std::unique_ptr<SHPInfo, decltype(&SHPClose)> file(SHPOpen(shapefile.c_str(), "rb"),
                                                             SHPClose);
    if (!file) throw FileError("read", shapefile, "it is missing or not a shapefile");
    int count = 0;
    SHPGetInfo(file.get(), &count, nullptr, nullptr, nullptr);

    std::string path;
    for (int i = 0; i < count; ++i) {
        const std::unique_ptr<SHPObject, decltype(&SHPDestroyObject)> shape(
            SHPReadObject(file.get(), i), SHPDestroyObject);
        if (!shape) throw FileError("read", shapefile, "a shape is damaged");
        for (int part = 0; part < shape->nParts; ++part) path += SubPath(*shape, part);
    }
    return path;
}

void MakeWorldMap(const std::string& folder, const std::string& file_name) {
    const std::string land = PathOf(folder + "/ne_50m_land.shp");
    const std::string borders = PathOf(folder + "/ne_50m_admin_0_boundary_lines_land.shp");
    ReplaceFile(file_name,
                fmt::format(Document, fmt::arg("land", land), fmt::arg("borders", borders)));
}

} // namespace
} // namespace lumvaro

int main(int argc, char** argv) {
    return lumvaro::RunTool(argc, argv, "NATURAL_EARTH_FOLDER OUTPUT_FILE", lumvaro::MakeWorldMap);
}
