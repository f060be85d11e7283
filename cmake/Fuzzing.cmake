# The sanitizer build doubles as the fuzzer's. Only the code that reads outside input counts its branches, so that the
# other tests keep their speed.
set(fuzzed
    engine/core/Json engine/core/data/ engine/core/text/ engine/scene/assets/ engine/platform/Store
    engine/platform/SaveFile engine/render/model/ engine/ui/text/ engine/audio/SoundData engine/video/VideoD
    engine/animation/ClipImporter framework/storage/ services/consent/ services/consent/scripts/ services/rateus/
    loadout/coins/ loadout/items/ loadout/managers/ loadout/sheets/ menus/leaderboard/)
list(TRANSFORM fuzzed REPLACE ".+" "${CMAKE_SOURCE_DIR}/src/\\0*.cpp")
file(GLOB fuzzed CONFIGURE_DEPENDS ${fuzzed})
# Spelled out, because -fsanitize=fuzzer-no-link would not match the precompiled header.
set(counters -fsanitize-coverage=inline-8bit-counters -fsanitize-coverage=pc-table -fsanitize-coverage=trace-cmp)
set_source_files_properties(${fuzzed} PROPERTIES COMPILE_OPTIONS "${counters}")
