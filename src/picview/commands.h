// The commands of the picture viewers' menus and keys.
#pragma once

namespace vorn::picview {

enum class Command {
  ShowHotSpots = 2831,
  NextHotSpot = 2234,
  ExecuteHotSpot = 2235,
  PrintCurrentView = 1129,
  PrintEntireImage = 1141,
  Exit = 1130,
  About = 10128,
  Help = 1825,

  // Only the editor knows these.
  NewPicFile = 2835,
  OpenPicFile = 10126,
  Save = 1127,
  SaveAs = 1128,
  PictureInformation = 2837,
  EditImageFile = 1744,
  EnableEditor = 2832,
  DisableEditor = 2836,
  RectangleHotSpot = 2843,
  PolygonHotSpot = 2844,
  WriteDibBitmap = 2841,
  AuthoringHelp = 1138,
};

}  // namespace vorn::picview
