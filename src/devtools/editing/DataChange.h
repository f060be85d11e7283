#pragma once

#include "engine/core/Json.h"

/// How a value changed. What a file says of it may be much shorter than a save: it omits what it inherits, and has
/// names and shorthands. So only the parts that differ are written into it.
struct DataChange
{
    /// The source is null where the file says nothing yet.
    void ApplyTo(Json& io_Source) const;

    const Json& Before; ///< As `WholeSave` gives it.
    const Json& After;
    const Json& Brief; ///< `After` without its defaults; null if it is all default.
};
