# The WebAssembly build, with Debian's Emscripten:
#
#   NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-wasm -G Ninja \
#       -DCMAKE_BUILD_TYPE=Release
#   NODE_PATH=/usr/share/nodejs cmake --build build-wasm
#
# (Debian's Emscripten finds its acorn module only through NODE_PATH with
# the Node.js of these machines.) It makes
#
#   build-wasm/ravok.js, ravok.wasm       the command-line host under Node.js,
#                                         on the real file system:
#                                         node build-wasm/ravok.js run pile.dat
#   build-wasm/web/ravok_engine.js, .wasm the engine module of the page: RGO_Run
#                                         on the module's in-memory file system
#
# One analysis runs at a time: the module has no threads (in a browser, one
# module per Web Worker). tests/wasm checks under Node.js that the host
# writes the native Release host's files for every example and golden
# input (docs/webassembly.md: where and why a few digits differ). Build
# Release (-O3): built or linked for size (-Oz), the module changes the last
# digits of more files.

# Both targets: the memory grows with the run (the input's sections, nodes
# and tables).
set(RAVOK_WASM_LINK_OPTIONS -sALLOW_MEMORY_GROWTH=1)

# The host: the real file system of the node process (NODERAWFS), the
# process's exit code (EXIT_RUNTIME, which also flushes the streams), and
# node_host_pre.js, which hands the process environment to the host and
# loads the .wasm beside the script.
set(RAVOK_NODE_HOST_PRE ${PROJECT_SOURCE_DIR}/cli/node_host_pre.js)
target_link_options(ravok_cli PRIVATE ${RAVOK_WASM_LINK_OPTIONS} -sENVIRONMENT=node
                    -sNODERAWFS=1 -sEXIT_RUNTIME=1 "SHELL:--pre-js ${RAVOK_NODE_HOST_PRE}")
set_property(TARGET ravok_cli APPEND PROPERTY LINK_DEPENDS ${RAVOK_NODE_HOST_PRE})

# The page's engine module: createRavokEngine() resolves to a module whose
# FS holds the run's files and whose _RGO_Run (ccall "RGO_Run") analyses
# them; _malloc, _free and setValue fill an RGO_Options record.
add_executable(ravok_engine_module $<TARGET_OBJECTS:ravok_objects>)
target_link_options(ravok_engine_module PRIVATE ${RAVOK_WASM_LINK_OPTIONS} --no-entry
                    -sENVIRONMENT=web,worker,node -sMODULARIZE=1
                    -sEXPORT_NAME=createRavokEngine -sFORCE_FILESYSTEM=1
                    -sEXPORTED_FUNCTIONS=_RGO_Run,_malloc,_free
                    -sEXPORTED_RUNTIME_METHODS=FS,ccall,setValue)
set_target_properties(ravok_engine_module PROPERTIES OUTPUT_NAME ravok_engine
                                                     RUNTIME_OUTPUT_DIRECTORY
                                                     ${PROJECT_BINARY_DIR}/web)
