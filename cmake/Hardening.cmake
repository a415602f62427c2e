# The hardening Debian builds its own packages with (dpkg-buildflags with
# hardening=+all): checked buffer functions, stack protector, read-only relocations bound
# at start. Programs are position-independent already: Debian's compiler makes PIE by
# default. The everyday build has these too, so the programs the tests run are the
# programs the package ships. _FORTIFY_SOURCE needs the optimiser, so a Debug build goes
# without it.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
