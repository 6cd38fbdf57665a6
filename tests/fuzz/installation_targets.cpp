// The files of an installation: packed files, profiles, and the tables of messages, entities and passwords.
#include "lib/install_directory.h"
#include "platform/dos/ascii.h"
#include "platform/dos/lz_expand.h"
#include "reader/render/entity_table.h"
#include "reader/user/password_file.h"
#include "tests/fuzz/targets.h"

namespace vorn::fuzz {

bool FuzzLz(Rig& /*rig*/, std::string_view input) {
  const Result<std::string> expanded = ExpandLz(input);
  return expanded && *expanded != input;
}

Inputs LzSeeds(Rig& rig) { return {rig.Made("seq 1000 1100 > text && mscompress text && cat text_")}; }

// As win.ini, from which the drives and the install directory come, and as a profile that is written to.
bool FuzzProfile(Rig& rig, std::string_view input) {
  const HostPath path = *rig.files.ToHost(rig.Put("win.ini", input));
  const FileSystem files(path.parent_path());
  for (const char drive : files.Drives()) std::ignore = files.ToHost(Format("%c:/../a", drive));

  const Profile profile(path);
  const std::optional<std::string> neighbour = profile.Find("Drives", "C");
  // The last line also serves as a key and a value that a document might assign.
  std::string_view value = input.substr(input.rfind('\n') + 1);
  const std::string_view key = TakeUntil(value, '=');
  if (profile.Set("Responses", key, value)) {
    Require(profile.Find("Responses", key) == value, "a value reads back as it was written");
  }
  std::ignore = profile.Claim("Markers", "MKR0000", "a");
  std::ignore = profile.RemoveSection("Responses");
  Require(profile.Find("Drives", "C") == neighbour, "a write leaves other sections alone");
  return ReadInstallDirectory(profile, rig.boxes).has_value();
}

Inputs ProfileSeeds(Rig& rig) {
  return {rig.home.Read("win.ini") + "; remark\r\n[ responses ]\r\n a = \"b\" \r\nleak=yes"};
}

// Each of the three readers gets the same bytes.
bool FuzzTables(Rig& rig, std::string_view input) {
  rig.Put("programs/messages.err", input);
  rig.host.ShowCodedMessage("F0004", "a file", -7);
  const bool message = rig.host.MessageBuffer().starts_with("F0004");

  rig.Put("fonts/charactr.dat", input);
  const bool entity = reader::EntityTable(rig.host).Find("amp").has_value();

  rig.Put("etc/passwd", input);
  const reader::Login login = reader::CheckLogin(rig.host, "guest", "secret");
  return message || entity || login.verdict != reader::Login::Verdict::NoSuchUser;
}

Inputs TablesSeeds(Rig& rig) {
  return {"F0003 %s\r\nF0004 \\t%-20.3ls\\n%#08lx %c %u 100%%\r\n", rig.Shipped("fonts/charactr.dat"),
          rig.Shipped("etc/passwd"), "ann::1:1:::\r\nguest:ab012345678:2:0:A guest:x:C:/guest.ini\r\n"};
}

}  // namespace vorn::fuzz
