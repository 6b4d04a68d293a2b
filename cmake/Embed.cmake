# Turns the file `input` into the Resource `name`, defined in <name>.cpp.

file(READ ${input} hex HEX)
string(REGEX REPLACE "................................................................" "\\0\n" hex "${hex}")
string(REGEX REPLACE "[0-9a-f]." "0x\\0," bytes "${hex}")

file(WRITE ${name}.cpp "#include \"Resources.h\"

static const unsigned char bytes[] {
${bytes}
};

namespace QLA
{
extern const Resource ${name} { bytes, sizeof (bytes) };
}
")
