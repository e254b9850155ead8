# Makes a generated header pack a null entry of a list of tables as an empty table, which reads back as an entry of
# default values, instead of reading through the null pointer. An offset of 0 in its place would lead past the end of
# the buffer.
file(READ ${HEADER} text)
string(REGEX REPLACE
    "return Create([A-Za-z]+)\\(\\*__va->__fbb, __va->__o->([A-Za-z]+)\\[i\\]\\.get\\(\\), __va->__rehasher\\);"
    "return __va->__o->\\2[i] ? Create\\1(*__va->__fbb, __va->__o->\\2[i].get(), __va->__rehasher) : Create\\1(*__va->__fbb);"
    text "${text}")
file(WRITE ${HEADER} "${text}")
