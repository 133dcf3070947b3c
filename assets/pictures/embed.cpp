// Turns files into a C++ source with their bytes, for building them into the
// program. Each file is known by its name without folder and extension; the
// source defines FUNCTION(name), the bytes of a file, and FUNCTIONNames(),
// the names in the order given, both declared in HEADER.
//
//   embed OUT.cpp HEADER FUNCTION FILE...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool readAll(const std::filesystem::path& path, std::vector<unsigned char>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

void writeArray(std::FILE* out, size_t index, const std::vector<unsigned char>& bytes) {
  std::fprintf(out, "const uint8_t kFile%zu[] = {", index);
  for (size_t i = 0; i < bytes.size(); ++i) std::fprintf(out, "%s%u,", i % 20 == 0 ? "\n    " : "", bytes[i]);
  std::fprintf(out, "\n};\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: embed OUT.cpp HEADER FUNCTION FILE...\n");
    return 2;
  }
  const std::string outPath = argv[1];
  const std::string tmpPath = outPath + ".tmp";
  std::FILE* out = std::fopen(tmpPath.c_str(), "w");
  if (!out) {
    std::fprintf(stderr, "embed: cannot write %s\n", tmpPath.c_str());
    return 1;
  }
  const char* header = argv[2];
  const char* function = argv[3];
  std::fprintf(out, "// Made by the embed tool. Do not edit.\n");
  std::fprintf(out, "#include \"%s\"\n\nnamespace mof {\nnamespace {\n\n", header);
  std::vector<std::string> names;
  for (int i = 4; i < argc; ++i) {
    std::vector<unsigned char> bytes;
    if (!readAll(argv[i], bytes) || bytes.empty()) {
      std::fprintf(stderr, "embed: cannot read %s\n", argv[i]);
      std::fclose(out);
      std::remove(tmpPath.c_str());
      return 1;
    }
    writeArray(out, names.size(), bytes);
    names.push_back(std::filesystem::path(argv[i]).stem().string());
  }
  std::fprintf(out, "\nstruct Entry {\n  std::string_view name;\n  std::span<const uint8_t> bytes;\n};\n\n");
  std::fprintf(out, "const Entry kEntries[] = {\n");
  for (size_t i = 0; i < names.size(); ++i)
    std::fprintf(out, "    {\"%s\", kFile%zu},\n", names[i].c_str(), i);
  std::fprintf(out, "};\n\nconst std::string_view kNames[] = {");
  for (const std::string& name : names) std::fprintf(out, "\"%s\", ", name.c_str());
  std::fprintf(out, "};\n\n}  // namespace\n\n");
  std::fprintf(out,
               "std::span<const uint8_t> %s(std::string_view name) {\n"
               "  for (const Entry& e : kEntries)\n"
               "    if (e.name == name) return e.bytes;\n"
               "  return {};\n}\n\n"
               "std::span<const std::string_view> %sNames() { return kNames; }\n\n}  // namespace mof\n",
               function, function);
  const bool ok = std::fclose(out) == 0;
  std::error_code ec;
  if (ok) std::filesystem::rename(tmpPath, outPath, ec);
  if (!ok || ec) {
    std::fprintf(stderr, "embed: cannot write %s\n", outPath.c_str());
    return 1;
  }
  return 0;
}
