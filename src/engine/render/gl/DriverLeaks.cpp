#if __has_feature(address_sanitizer)

/// Mesa keeps a few tables until the process ends; the leak checker asks here what to overlook.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libglapi.so\nleak:libEGL_mesa.so\nleak:_dri.so\n";
}

/// The block pool links its idle blocks through their first bytes, which the address checker keeps poisoned.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0:use_poisoned=1";
}

/// A driver that has been unloaded can't be recognised in a leak's stack, so it stays.
extern "C" int dlclose(void*)
{
    return 0;
}

#endif
