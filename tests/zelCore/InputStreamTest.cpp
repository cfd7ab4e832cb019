/*
 * Writes bytes by hand, reads them back through InputStream and checks values, byte order and
 * failure. streamOf puts the bytes into a resource and opens it. The reads must follow the order
 * of the bytes, since one read starts where the last one stopped.
 */
#include "zelCore/InputStream.h"

#include <gmock/gmock.h>

#include "tests/support/Support.h"

using namespace std::string_literals;
using cc::InputStream;

namespace {

InputStream streamOf(const std::string& bytes) {
    test::writeResource("stream.bin", bytes);
    return InputStream("stream.bin");
}

TEST(InputStream, ReadsNumbersInTheirByteOrder) {
    // The s suffix keeps the zero bytes, where a plain literal would end. The last five bytes are
    // a 2 and then 1234, high byte first: 1234 with two decimals is 12.34.
    InputStream in = streamOf("\xfe\x01\x02\x03\x84\xff\xfe\x81\x02\x03\x04\x01\x02\x02\x00\x00\x04\xd2"s);
    EXPECT_EQ(in.ReadInt8(), -2);
    EXPECT_EQ(in.ReadInt32(), static_cast<int32_t>(0x84030201));
    EXPECT_EQ(in.ReadJInt16(), -2);
    EXPECT_EQ(in.ReadJUInt32(), 0x81020304u);
    EXPECT_TRUE(in.ReadBool());
    // This byte is 2, so not being zero is not enough for true.
    EXPECT_FALSE(in.ReadBool());
    EXPECT_EQ(in.ReadJFloat(), 12.34f);
    EXPECT_EQ(in.bytesLeft(), 0u);
    EXPECT_FALSE(in.failed());
}

TEST(InputStream, ReadsStringsAsTheyAre) {
    // A length of 0x8001 would turn negative if it were read as a signed 16-bit number.
    const std::string longText(0x8001, 'x');
    InputStream in = streamOf("\0\0\0\3x\0y\0\2?\x20HI\x80\x01"s.append(longText));
    EXPECT_EQ(in.ReadStringUTF8(), "");
    EXPECT_EQ(in.ReadStringUTF8(), "x\0y"s);
    EXPECT_EQ(in.ReadEncryptStringUTF8(), "hi");
    EXPECT_EQ(in.ReadStringUTF8(), longText);
}

TEST(InputStream, AReadPastTheEndFailsItAndEveryLaterOne) {
    // The length promises 9 bytes, but 5 follow.
    InputStream in = streamOf("\0\x09short"s);
    EXPECT_EQ(in.ReadStringUTF8(), "");
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(in.ReadUInt8(), 0);
    std::vector<uint8_t> bytes(3, 7);
    in.ReadUInt8Array(bytes);
    EXPECT_THAT(bytes, testing::Each(0));
    EXPECT_TRUE(in.failed());

    InputStream missing("absent.bin");
    EXPECT_TRUE(missing.invalid());
    EXPECT_EQ(missing.ReadJFloat(), 0);
    // Asking first tells nothing: only the read does.
    EXPECT_TRUE(missing.isFileExist("absent.bin"));
    EXPECT_TRUE(in.isFileExist(""));
}

}  // namespace
