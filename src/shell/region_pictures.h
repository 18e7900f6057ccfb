#pragma once
// The pictures of the region intro, one per region type and size class.
#include <span>
#include <string>

namespace vh {

// Size class of a region by its number of areas: 1 above 74, 2 from 50,
// 3 from 25, 4 from 10, 5 up to 9.
int RegionSizeClass(int region_size);

// The rows of the picture of a type ("Desert", "Mountains", "City-Ruins",
// "Craters") and size class 1 to 5; no rows for anything else. Craters have
// one picture for every class.
std::span<const char* const> RegionPicture(const std::string& region_type, int size_class);

}  // namespace vh
