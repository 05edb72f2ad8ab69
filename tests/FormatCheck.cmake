# Fails when any C++ source of the project is not formatted as .clang-format says.
file(GLOB_RECURSE files ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp ${SOURCE_DIR}/Classes/*.h
     ${SOURCE_DIR}/Classes/*.cpp ${SOURCE_DIR}/jni/*.h ${SOURCE_DIR}/jni/*.cpp ${SOURCE_DIR}/tests/*.h
     ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/tools/*.cpp
     ${SOURCE_DIR}/tools/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Sources are not formatted (run: clang-format -i <file>):\n${err}")
endif()
