# Mends two things in a generated header, and stops the build if the generated code has taken a shape that they no
# longer fit, rather than ship what they mend.
#
# A null entry of a list of tables is packed as an empty table, which reads back as an entry of default values, instead
# of being read through the null pointer. An offset of 0 in its place would lead past the end of the buffer.
#
# A record whose bytes lack a struct, such as a shop without its date, reads back with it null, even where a new record
# starts with one.
#
# The object form of the schema's root table gets its whole-record steps as members, which the record headers define
# over the shared encoding.
file(READ ${HEADER} text)

function(changed_shape message)
    message(FATAL_ERROR "${HEADER}: ${message}. The generated code has changed its shape; mend "
        "cmake/records_fixes.cmake for it.")
endfunction()

string(REGEX REPLACE
    "return Create([A-Za-z0-9_]+)\\(\\*__va->__fbb, __va->__o->([A-Za-z0-9_]+)\\[i\\]\\.get\\(\\), __va->__rehasher\\);"
    "return __va->__o->\\2[i] ? Create\\1(*__va->__fbb, __va->__o->\\2[i].get(), __va->__rehasher) : Create\\1(*__va->__fbb);"
    text "${text}")
string(REGEX MATCHALL "std::vector<std::shared_ptr<[A-Za-z0-9_:]+T>> [A-Za-z0-9_]+" lists "${text}")
string(REGEX MATCHALL "return __va->__o->[A-Za-z0-9_]+\\[i\\] \\? Create" guarded "${text}")
list(LENGTH lists listCount)
list(LENGTH guarded guardedCount)
if(NOT listCount EQUAL guardedCount)
    changed_shape("${listCount} lists of tables, but ${guardedCount} pack a null entry safely")
endif()

string(REGEX REPLACE
    "(\\{ auto _e = ([A-Za-z0-9_]+)\\(\\); if \\(_e\\) _o->([A-Za-z0-9_]+) = std::shared_ptr<[^;]+;)( \\})"
    "\\1 else _o->\\3.reset();\\4"
    text "${text}")
string(REGEX MATCHALL "std::shared_ptr<[A-Za-z0-9_:]+> [A-Za-z0-9_]+ = std::make_shared" defaults "${text}")
foreach(default ${defaults})
    string(REGEX REPLACE ".*> ([A-Za-z0-9_]+) = .*" "\\1" member "${default}")
    string(FIND "${text}" "else _o->${member}.reset();" reset)
    if(reset EQUAL -1)
        changed_shape("${member} is not emptied when its bytes lack it")
    endif()
endforeach()

string(REGEX MATCHALL "inline const [A-Za-z0-9_]+::[A-Za-z0-9_]+ \\*Get[A-Za-z0-9_]+\\(const void \\*buf\\)" readers
    "${text}")
set(root)
foreach(reader ${readers})
    string(REGEX REPLACE ".*::([A-Za-z0-9_]+) \\*Get([A-Za-z0-9_]+)\\(.*" "\\1;\\2" names "${reader}")
    list(GET names 0 table)
    list(GET names 1 got)
    if(table STREQUAL got)
        set(root ${table})
    endif()
endforeach()
if(NOT root)
    changed_shape("no reader of the root table")
endif()
string(CONCAT members "  inline engine::Bytes SerializeToBinary() const;\n"
    "  static inline std::shared_ptr<${root}T> DeserializeFromBinary(engine::ByteSpan bytes);\n")
string(REPLACE "struct ${root}T : public flatbuffers::NativeTable {\n  typedef ${root} TableType;\n"
    "struct ${root}T : public flatbuffers::NativeTable {\n  typedef ${root} TableType;\n${members}" text "${text}")
string(FIND "${text}" "DeserializeFromBinary(engine::ByteSpan" added)
if(added EQUAL -1)
    changed_shape("${root}T does not begin as expected")
endif()
string(REPLACE "#include \"flatbuffers/flatbuffers.h\"\n"
    "#include \"flatbuffers/flatbuffers.h\"\n#include \"engine/core/bytes.hpp\"\n" text "${text}")

file(WRITE ${HEADER} "${text}")
