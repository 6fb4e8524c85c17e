// A library under the Spout SDK's name that lacks its factory exports.
extern "C" int SpoutWithoutFactory()
{
    return 0;
}
