# Each function of this program starts a cache line. The times printed are of a few small functions each (the
# listener, the delegate's and std::function's calls, the two loops), and where the linker happens to put them
# otherwise moves the plain loop alone by a third, with any edit elsewhere in the file.
target_compile_options(${target} PRIVATE -falign-functions=64)
