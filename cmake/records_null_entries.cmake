# Makes a generated header pack a null entry of a list of tables as an empty table, which reads back as an entry of
# default values, instead of reading through the null pointer. An offset of 0 in its place would lead past the end of
# the buffer.
#
# Every list of tables in the object form must come out guarded: if the compiler's output takes another shape, the
# build stops here rather than ship the crash.
file(READ ${HEADER} text)
string(REGEX REPLACE
    "return Create([A-Za-z0-9_]+)\\(\\*__va->__fbb, __va->__o->([A-Za-z0-9_]+)\\[i\\]\\.get\\(\\), __va->__rehasher\\);"
    "return __va->__o->\\2[i] ? Create\\1(*__va->__fbb, __va->__o->\\2[i].get(), __va->__rehasher) : Create\\1(*__va->__fbb);"
    text "${text}")

string(REGEX MATCHALL "std::vector<std::shared_ptr<[A-Za-z0-9_:]+T>> [A-Za-z0-9_]+" lists "${text}")
string(REGEX MATCHALL "return __va->__o->[A-Za-z0-9_]+\\[i\\] \\? Create" guarded "${text}")
list(LENGTH lists listCount)
list(LENGTH guarded guardedCount)
if(NOT listCount EQUAL guardedCount)
    message(FATAL_ERROR "${HEADER}: ${listCount} lists of tables, but ${guardedCount} pack a null entry safely. "
        "The generated code has changed its shape; mend cmake/records_null_entries.cmake for it.")
endif()
file(WRITE ${HEADER} "${text}")
