/*
 * Connects the registered targets to libFuzzer's entry points. Targets register themselves at
 * program start; initialisation then picks one by the first argument, writes its seeds and words
 * to a scratch folder and rewrites the argument list. After that, each input goes through the
 * mutator and the target's run. Errors logged meanwhile are collected, so that a run can ask about
 * them and a broken rule can print them.
 */
#include "fuzz/FuzzTarget.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

extern "C" size_t LLVMFuzzerMutate(uint8_t* io_Bytes, size_t i_Size, size_t i_Room);

namespace
{
// Points into the list of targets, so no target may be added once it is set: growing the list
// would move them.
const FuzzTarget* s_Target = nullptr;
std::vector<std::string> s_Errors;

// Targets are added by initialisers in other source files, whose order isn't fixed. A static
// inside the function exists by the first call, whichever comes first.
std::vector<FuzzTarget>& Targets()
{
    static std::vector<FuzzTarget> targets;
    return targets;
}

const FuzzTarget& TargetNamed(std::string_view i_Name)
{
    if (const auto found = std::ranges::find(Targets(), i_Name, &FuzzTarget::Name); found != Targets().end())
        return *found;
    fmt::print("Usage: ravix-fuzz TARGET [libFuzzer's options] [FILE...]\nTargets:");
    for (const FuzzTarget& target : Targets())
        fmt::print(" {}", target.Name);
    fmt::print("\n");
    // Asking for help is a success; a missing or unknown name is an error.
    std::exit(i_Name == "--help" ? 0 : 2);
}

std::string WriteSeeds()
{
    const std::string folder = ScratchFolder() + "/corpus";
    int number = 0;
    for (const std::string& seed : s_Target->Seeds())
        Require(Files::Write(fmt::format("{}/{:04}", folder, number++), seed), "a seed can be written");
    Require(number > 0, "there are seeds");
    return folder;
}

/// In libFuzzer's format: a quoted line for each word.
std::string WriteWords()
{
    std::string lines;
    for (const std::string& word : s_Target->Words())
    {
        lines += '"';
        // Unsigned, because isprint is undefined for negative values other than EOF. A line feed
        // is written as \x0A.
        for (const unsigned char each : word)
            lines += each == '"' || each == '\\' ? fmt::format("\\{}", char(each))
                     : std::isprint(each)        ? std::string(1, char(each))
                                                 : fmt::format("\\x{:02X}", each);
        lines += "\"\n";
    }
    const std::string file = ScratchFolder() + "/words";
    Require(Files::Write(file, lines), "the words can be written");
    return "-dict=" + file;
}
}

bool FuzzTarget::Add(const FuzzTarget& i_Target)
{
    Targets().push_back(i_Target);
    return true;
}

std::string MutateBytes(std::string_view i_Bytes, size_t i_Room)
{
    std::string bytes(i_Bytes);
    // The buffer must have the full room before the call, as the bytes may grow in place, and is
    // then cut to the size returned. The room must not be smaller than the input.
    bytes.resize(i_Room);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), i_Bytes.size(), i_Room));
    return bytes;
}

void Require(bool i_Holds, std::string_view i_Rule)
{
    if (i_Holds)
        return;
    for (const std::string& error : s_Errors)
        fmt::print(stderr, "Logged: {}\n", error);
    fmt::print(stderr, "Broken rule: {}\n", i_Rule);
    // Aborting is what libFuzzer takes as a crash, and it then keeps the input that led here.
    std::abort();
}

const std::vector<std::string>& LoggedErrors()
{
    return s_Errors;
}

const std::string& ScratchFolder()
{
    static const struct Folder
    {
        // Path is initialised before this body runs, and mkdtemp replaces its X's in place. The
        // destructor runs at a normal exit but not after an abort.
        Folder() { Require(mkdtemp(Path.data()), "a scratch folder can be made"); }
        ~Folder() { fs::remove_all(Path); }

        std::string Path = fs::temp_directory_path() / "ravix-fuzz-XXXXXX";
    } folder;
    return folder.Path;
}

std::vector<std::string> ShippedFiles(std::string_view i_Suffix, size_t i_Most)
{
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Files::DefaultContentFolder()))
        if (entry.path().native().ends_with(i_Suffix))
            files.push_back(Files::Read(entry.path()).value());
    // Equal sizes are ordered by their bytes, so the result doesn't depend on the order in which
    // the folder is listed.
    std::ranges::sort(files, {}, [](std::string_view i_File) { return std::pair(i_File.size(), i_File); });
    files.resize(std::min(files.size(), i_Most));
    return files;
}

std::string ContentWith(std::string_view i_Path, std::string_view i_Bytes)
{
    const fs::path folder = ScratchFolder() + "/content";
    // True only when the folder is new, so the links to the shipped content are made once. Later
    // inputs just write their own file again.
    if (fs::create_directory(folder))
        for (const fs::directory_entry& entry : fs::directory_iterator(Files::DefaultContentFolder()))
            fs::create_symlink(entry.path(), folder / entry.path().filename());
    Require(Files::Write(folder / i_Path, i_Bytes), "the input can be written");
    return folder;
}

/// Takes the target's name out of the arguments. Unless they name files to run, it adds a corpus of the seeds.
extern "C" int LLVMFuzzerInitialize(int* io_Count, char*** io_Arguments)
{
    // Static, because libFuzzer goes on using the argument list after this function has returned.
    static std::vector<char*> arguments(*io_Arguments, *io_Arguments + *io_Count);
    // Without a first argument the empty name matches no target, which prints the usage and exits.
    // Past this line there is an argument to erase.
    s_Target = &TargetNamed(arguments.size() > 1 ? arguments[1] : "");
    arguments.erase(arguments.begin() + 1);
    Log::SetSink([](Log::eLevel i_Level, std::string_view i_Text) {
        if (i_Level == Log::eLevel::Error)
            s_Errors.emplace_back(i_Text);
    });

    // A dictionary given on the command line takes precedence over the target's own words.
    if (s_Target->Words && std::none_of(arguments.begin() + 1, arguments.end(),
                                        [](std::string_view i_Each) { return i_Each.starts_with("-dict="); }))
    {
        // The list holds a bare pointer into this string, so it has to outlive the call, as do the
        // two below.
        static std::string words = WriteWords();
        arguments.insert(arguments.begin() + 1, words.data());
    }
    static char leaksAtTheEnd[] = "-detect_leaks=0";
    if (s_Target->IsOneWorld)
        arguments.insert(arguments.begin() + 1, leaksAtTheEnd);
    // Whatever doesn't start with a dash names a file or folder. With no arguments left this holds
    // too, and the seeds are used.
    if (std::all_of(arguments.begin() + 1, arguments.end(), [](const char* i_Each) { return *i_Each == '-'; }))
    {
        static std::string corpus = WriteSeeds();
        arguments.push_back(corpus.data());
    }
    *io_Count = static_cast<int>(arguments.size());
    *io_Arguments = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* i_Bytes, size_t i_Size)
{
    s_Target->Run({reinterpret_cast<const char*>(i_Bytes), i_Size});
    // Cleared after the run, so the next input sees its own errors. A new vector also gives back
    // the storage, which clear() would keep.
    s_Errors = std::vector<std::string>();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* io_Bytes, size_t i_Size, size_t i_Room, unsigned i_Seed)
{
    const std::string_view input(reinterpret_cast<const char*>(io_Bytes), i_Size);
    // Seeded by libFuzzer alone, so the same seed and input repeat the same change.
    std::mt19937 dice(i_Seed);
    const std::optional<std::string> changed = s_Target->Mutate ? s_Target->Mutate(input, dice) : std::nullopt;
    // No result, or one that is too long, falls back to a change of the bytes. They are still
    // untouched here, because the target got a read-only view.
    if (!changed || changed->size() > i_Room)
        return LLVMFuzzerMutate(io_Bytes, i_Size, i_Room);
    return changed->copy(reinterpret_cast<char*>(io_Bytes), i_Room);
}
