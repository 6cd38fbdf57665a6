// The fuzz targets: one for each reader of outside bytes, with the well-formed inputs from which fuzzing starts.
// scripts/fuzz runs them. An input that showed a fault is kept in regressions/<target>/, and the tests replay it.
#pragma once

#include "tests/fuzz/rig.h"

namespace vorn::fuzz {

struct Target {
  std::string_view name;
  Reader* read;
  Seeds* seeds;
};

// document_targets.cpp
Reader FuzzMarkup, FuzzStyleSheet, FuzzFrameIndex, FuzzSearch;
Seeds MarkupSeeds, StyleSheetSeeds, FrameIndexSeeds, SearchSeeds;
// editor_targets.cpp
Reader FuzzEditor, FuzzMarkupWriters;
Seeds EditorSeeds, MarkupWritersSeeds;
// picture_targets.cpp
Reader FuzzBitmap, FuzzPcx, FuzzGroup4, FuzzPictureFile, FuzzMacPaint, FuzzRes, FuzzRasterFile;
Seeds BitmapSeeds, PcxSeeds, Group4Seeds, PictureFileSeeds, MacPaintSeeds, ResSeeds, RasterFileSeeds;
// metafile_targets.cpp
Reader FuzzCgm, FuzzStrokeFont;
Seeds CgmSeeds, StrokeFontSeeds;
// installation_targets.cpp
Reader FuzzLz, FuzzProfile, FuzzTables;
Seeds LzSeeds, ProfileSeeds, TablesSeeds;
// user_file_targets.cpp
Reader FuzzNotes, FuzzUserFiles;
Seeds NotesSeeds, UserFilesSeeds;

inline constexpr Target kTargets[] = {
    {"markup", FuzzMarkup, MarkupSeeds},
    {"style_sheet", FuzzStyleSheet, StyleSheetSeeds},
    {"frame_index", FuzzFrameIndex, FrameIndexSeeds},
    {"search", FuzzSearch, SearchSeeds},
    {"editor", FuzzEditor, EditorSeeds},
    {"markup_writers", FuzzMarkupWriters, MarkupWritersSeeds},
    {"bitmap", FuzzBitmap, BitmapSeeds},
    {"pcx", FuzzPcx, PcxSeeds},
    {"group4", FuzzGroup4, Group4Seeds},
    {"picture_file", FuzzPictureFile, PictureFileSeeds},
    {"mac_paint", FuzzMacPaint, MacPaintSeeds},
    {"res", FuzzRes, ResSeeds},
    {"raster_file", FuzzRasterFile, RasterFileSeeds},
    {"cgm", FuzzCgm, CgmSeeds},
    {"stroke_font", FuzzStrokeFont, StrokeFontSeeds},
    {"lz", FuzzLz, LzSeeds},
    {"profile", FuzzProfile, ProfileSeeds},
    {"tables", FuzzTables, TablesSeeds},
    {"notes", FuzzNotes, NotesSeeds},
    {"user_files", FuzzUserFiles, UserFilesSeeds},
};

}  // namespace vorn::fuzz
