// Builds the entity table from lines of a name and a character code.

#include "platform/dos/ascii.h"
#include "platform/dos/bytes.h"
#include "tools/script.h"

namespace vorn::tools {
namespace {

constexpr size_t kNameField = 8;

std::string MakeEntityTable(const HostPath& source, const HostPath&) {
  std::vector<Statement> entities = ReadScript(source);
  ByteWriter out;
  out.Zeros(kNameField);
  out.U16(entities.size());
  for (Statement& entity : entities) {
    const std::string name = entity.Word();
    if (name.size() >= kNameField || name != LowerCase(name)) entity.Fail("a name is at most 7 lower-case characters");
    out.Text(name, kNameField);
    out.I16(entity.Integer());
    entity.ExpectEnd();
  }
  return out.Take();
}

}  // namespace
}  // namespace vorn::tools

int main(int argc, char** argv) { return vorn::tools::RunTool(argc, argv, vorn::tools::MakeEntityTable); }
