#include "platform/network/PictureAddress.h"

#include <gtest/gtest.h>

namespace {

// The stand-in as the offline run configures it: service and pictures over plain http on one port.
const QList<QUrl> standinBases{QUrl("http://127.0.0.1:8765/apis/site/v2/sports"),
                               QUrl("http://127.0.0.1:8765")};

// The application's own defaults: both over https.
const QList<QUrl> serviceBases{QUrl("https://site.api.example/apis/site/v2/sports"),
                               QUrl("https://images.example")};

std::string fetchedFrom(const char* named, const QList<QUrl>& bases) {
    const std::optional<QUrl> from = pictureFetchURL(QUrl(named), bases);
    return from ? from->toString().toStdString() : "refused";
}

} // namespace

TEST(PictureAddressTest, PlainHttpFromAConfiguredBasesHostAndPortIsFetchedAsNamed) {
    EXPECT_EQ(fetchedFrom("http://127.0.0.1:8765/i/teamlogos/nba/500/bos.png", standinBases),
              "http://127.0.0.1:8765/i/teamlogos/nba/500/bos.png");
    EXPECT_EQ(fetchedFrom("HTTP://127.0.0.1:8765/logo.png?size=500", standinBases),
              "http://127.0.0.1:8765/logo.png?size=500");
    // Each base counts on its own: the service's host serves pictures too.
    const QList<QUrl> apart{QUrl("http://scores.test:8000/apis/site/v2/sports"),
                            QUrl("http://images.test:9000")};
    EXPECT_EQ(fetchedFrom("http://scores.test:8000/a.png", apart), "http://scores.test:8000/a.png");
    EXPECT_EQ(fetchedFrom("http://Images.Test:9000/b.png", apart), "http://images.test:9000/b.png");
    // A base without a port is on http's own, named or not.
    const QList<QUrl> defaultPort{QUrl("http://images.test")};
    EXPECT_EQ(fetchedFrom("http://images.test/c.png", defaultPort), "http://images.test/c.png");
    EXPECT_EQ(fetchedFrom("http://images.test:80/c.png", defaultPort), "http://images.test:80/c.png");
}

TEST(PictureAddressTest, PlainHttpFromAnyOtherHostOrPortIsFetchedOverHttps) {
    // Another port of the configured host is another server.
    EXPECT_EQ(fetchedFrom("http://127.0.0.1:9999/x.png", standinBases), "https://127.0.0.1:9999/x.png");
    EXPECT_EQ(fetchedFrom("http://127.0.0.1/x.png", standinBases), "https://127.0.0.1/x.png");
    EXPECT_EQ(fetchedFrom("http://logos.elsewhere.test/nba/bos.png?w=64", standinBases),
              "https://logos.elsewhere.test/nba/bos.png?w=64");
    // Named on http's own port, it is fetched on https's own.
    EXPECT_EQ(fetchedFrom("http://logos.elsewhere.test:80/bos.png", standinBases),
              "https://logos.elsewhere.test/bos.png");
    // The configured hosts over https vouch for no plain http, on any port.
    EXPECT_EQ(fetchedFrom("http://images.example/x.png", serviceBases), "https://images.example/x.png");
    EXPECT_EQ(fetchedFrom("http://images.example:443/x.png", serviceBases),
              "https://images.example:443/x.png");
    EXPECT_EQ(fetchedFrom("http://127.0.0.1:8765/x.png", {}), "https://127.0.0.1:8765/x.png");
}

TEST(PictureAddressTest, HttpsIsFetchedAsNamed) {
    for (const char* named :
         {"https://images.example/i/teamlogos/nba/500/bos.png", "https://127.0.0.1:9999/x.png",
          "https://logos.elsewhere.test:8443/bos.png?w=64"})
        EXPECT_EQ(fetchedFrom(named, standinBases), named);
}

TEST(PictureAddressTest, OtherSchemesCredentialsAndAddressesWithoutAHostAreRefused) {
    for (const char* named :
         {"file:///etc/hostname", "ftp://127.0.0.1:8765/logo.png", "data:image/png;base64,iVBORw0KGgo=",
          "qrc:/logo.png", "gopher://127.0.0.1:8765/logo.png", "logo.png", "/i/logo.png", "http:///logo.png",
          "", "http://user@127.0.0.1:8765/logo.png", "http://user:secret@logos.elsewhere.test/bos.png",
          "https://user:secret@images.example/x.png", "http://[::1"})
        EXPECT_EQ(fetchedFrom(named, standinBases), "refused") << named;
}
