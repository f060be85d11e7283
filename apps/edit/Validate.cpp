/*
 * Loads the content through `ValidateContent`, prints the number of errors even when it is zero,
 * and succeeds only if there are none.
 */
#include "EditCommand.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/assets/Validation.h"

AT_PROGRAM_START(EditCommand::Add({"validate", "Load all of the content and report what is wrong with it", {}, [] {
                                       const int errors = ValidateContent();
                                       fmt::print("{} errors in the content\n", errors);
                                       return errors == 0;
                                   }}));
