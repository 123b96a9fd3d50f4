// The settings file: any bytes are read without harm. Promise checked: the settings read are those of
// the first three bytes, and the missing ones stay as they were.
#include "FuzzData.h"
#include "trainer/store/Settings.h"

using namespace storefuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!folder().holdOnly(folder().settings(), data, size)) return 0;
    store::TablesSettings settings{false, true, false};
    store::LoadSettings(folder().folders(), settings);
    const bool expected[] = {size > 0 ? data[0] != 0 : false, size > 1 ? data[1] != 0 : true,
                             size > 2 ? data[2] != 0 : false};
    require(settings.musicIntros == expected[0] && settings.gameSounds == expected[1] &&
            settings.fullscreen == expected[2]);
    return 0;
}
