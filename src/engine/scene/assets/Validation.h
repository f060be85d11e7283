#pragma once

/// Loads every file of the world's content and calls `OnValidate` on all that it holds. Returns the number of errors
/// that were logged.
int ValidateContent();
