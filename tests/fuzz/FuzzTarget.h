#pragma once

#include "engine/core/data/Fields.h"

#include <random>

/// Something that reads outside input, and what it must hold to whatever that input is.
struct FuzzTarget
{
    /// `AT_PROGRAM_START(FuzzTarget::Add({...}))`.
    static bool Add(const FuzzTarget& i_Target);

    std::string_view Name;
    std::vector<std::string> (*Seeds)();
    void (*Run)(std::string_view i_Input);
    /// Changes an input by its structure; nothing leaves it to `MutateBytes`.
    std::optional<std::string> (*Mutate)(std::string_view i_Input, std::mt19937& io_Dice) = nullptr;
    /// Pieces that libFuzzer's own changes may insert: names and markers of the format.
    std::vector<std::string> (*Words)() = nullptr;
    /// Whether one world serves every input. Its leaks then show when it ends, with the run, and not after each input,
    /// which would search all of its memory for every input that leaves more in a cache.
    bool IsOneWorld = false;
};

/// One of libFuzzer's own changes, to at most so many bytes.
std::string MutateBytes(std::string_view i_Bytes, size_t i_Room);

/// Ends the run with a finding when the rule is broken.
void Require(bool i_Holds, std::string_view i_Rule);

/// The errors logged in this run.
const std::vector<std::string>& LoggedErrors();

/// A folder that lasts as long as the process.
const std::string& ScratchFolder();

/// The shipped files whose names end in the suffix, smallest first.
std::vector<std::string> ShippedFiles(std::string_view i_Suffix, size_t i_Most = SIZE_MAX);

/// A content folder that holds the shipped content and this file.
std::string ContentWith(std::string_view i_Path, std::string_view i_Bytes);
