/*
 * Checks what the server does as it starts: which certificate it presents, how it fails, and what
 * it prints about the practice account. The failure tests start a second ServerProcess beside the
 * fixture's own and read its exit code and output.
 */
#include <httplib.h>
#include <fstream>

#include "ServerTest.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace fs = std::filesystem;

namespace {

class Start : public ServerTest {
protected:
    std::string avatarTrusting(const fs::path& certificate) const {
        httplib::SSLClient client(host_, 7983);
        client.set_ca_cert_path(certificate);
        const auto result = client.Get("/7001/picture?type=large&width=256&height=256");
        // An error comes back as its name, so a failed match shows why the connection was refused.
        return result ? result->body : httplib::to_string(result.error());
    }
};

}  // namespace

TEST_F(Start, KeepsItsCertificateUntilTheAddressChanges) {
    const fs::path first = dataDir_ / "first.pem";
    fs::copy_file(dataDir_ / "avatar-ca.pem", first);
    EXPECT_EQ(fs::status(dataDir_ / "avatar-key.pem").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    restart();
    EXPECT_THAT(avatarTrusting(first), StartsWith("\x89PNG"));

    // As unique to this process as the first address is.
    const size_t second = host_.find('.') + 1;
    const size_t length = host_.find('.', second) - second;
    host_.replace(second, length, std::to_string(std::stoi(host_.substr(second)) + 64));
    restart();
    EXPECT_THAT(avatarTrusting(dataDir_ / "avatar-ca.pem"), StartsWith("\x89PNG"));
}

TEST_F(Start, FailsClearlyOnAPortInUse) {
    // It has a data folder of its own, so the port is all that the two servers contend for.
    ServerProcess second(host_, dataDir_ / "second");
    EXPECT_EQ(second.stop(), 1);
    EXPECT_THAT(second.output(), HasSubstr(host_ + ":7982: Address already in use"));
}

TEST_F(Start, FailsClearlyOnADamagedDatabase) {
    server_->stop();
    std::ofstream(dataDir_ / "kickora.db") << std::string(4096, 'x');
    ServerProcess second(host_, dataDir_);
    EXPECT_EQ(second.stop(), 1);
    EXPECT_THAT(second.output(), HasSubstr("cannot use the database"));
}

TEST_F(Start, PrintsThePracticePasswordOnlyWhileItHolds) {
    EXPECT_THAT(server_->output(), HasSubstr("practice, password kickora"));
    game("updateaccount?text=" + kDigest + "&type=1&idusr=" + idOf(practice()));
    restart();
    EXPECT_THAT(server_->output(), HasSubstr("practice, password as you last set it"));
}
