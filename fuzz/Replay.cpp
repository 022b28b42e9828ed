// The main program of a fuzz target built without libFuzzer. It runs the target's examples, every file of the folders
// it is given (the inputs that once broke something), and then a seeded number of random mutations of them, so that a
// short run under the sanitizers can be part of every check.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "fuzz/FuzzTarget.h"

namespace morvane::fuzz {
namespace {

constexpr size_t kLargestMutant = 1 << 20;

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// One of the edits that a mutating fuzzer makes: change, insert or remove bytes, or splice in a piece of another input.
std::string Mutate(std::string input, const std::vector<std::string>& pool, Random& random) {
  static constexpr std::string_view kTokens[] = {
      "{",  "}",     "[",          "]",       "\"", ",", ":",    "null",
      "-1", "1e999", "2147483648", "\\u0000", "~",  "%", "\xff", "9223372036854775808"};
  const int edits = random.Range(1, 8);
  for (int edit = 0; edit < edits; ++edit) {
    const int at = input.empty() ? 0 : random.Range(0, static_cast<int>(input.size()));
    switch (random.Range(0, 5)) {
      case 0:
        if (!input.empty()) input[at] = static_cast<char>(random.Range(0, 256));
        break;
      case 1: input.insert(at, kTokens[random.Range(0, static_cast<int>(std::size(kTokens)))]); break;
      case 2: input.erase(at, random.Range(1, 16)); break;
      case 3: {
        const std::string& other = pool[random.Range(0, static_cast<int>(pool.size()))];
        const int from = other.empty() ? 0 : random.Range(0, static_cast<int>(other.size()));
        input.insert(at, other.substr(from, random.Range(1, 64)));
        break;
      }
      default:
        if (!input.empty()) input.insert(at, input.substr(at, random.Range(1, 32)));
        break;
    }
  }
  if (input.size() > kLargestMutant) input.resize(kLargestMutant);
  return input;
}

}  // namespace
}  // namespace morvane::fuzz

int main(int argc, char** argv) {
  using namespace morvane;
  std::vector<std::string> folders;
  int mutations = 0;
  uint64_t seed = 1;
  CLI::App command("Runs a fuzz target over its examples, the given inputs and random mutations of them.");
  command.add_option("folders", folders, "Folders of inputs to replay");
  command.add_option("--mutations", mutations, "How many mutated inputs to run")->capture_default_str();
  command.add_option("--seed", seed, "The seed of the mutations")->capture_default_str();
  CLI11_PARSE(command, argc, argv);

  std::vector<std::string> pool = fuzz::Examples();
  for (const std::string& folder : folders) {
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (std::optional<std::string> input = ReadWholeFile(entry.path().string())) pool.push_back(std::move(*input));
    }
  }
  for (const std::string& input : pool) fuzz::Run(input);
  Random random(seed);
  for (int i = 0; i < mutations && !pool.empty(); ++i) {
    fuzz::Run(fuzz::Mutate(pool[random.Range(0, static_cast<int>(pool.size()))], pool, random));
  }
  fmt::print("{} inputs and {} mutations\n", pool.size(), mutations);
  return 0;
}
