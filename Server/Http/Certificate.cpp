#include "Http/Certificate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <memory>

namespace server {
namespace {

template <auto free>
struct Freeing {
    void operator()(auto* object) const { free(object); }
};
using Bio = std::unique_ptr<BIO, Freeing<BIO_free>>;
using Key = std::unique_ptr<EVP_PKEY, Freeing<EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Freeing<X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Freeing<X509_EXTENSION_free>>;

constexpr int kValidDays = 3650;

bool isAddress(const std::string& host) {
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1;
}

bool isValid(const Certificate& files, const std::string& host) {
    const Bio file(BIO_new_file(files.file.c_str(), "r"));
    const Bio keyFile(BIO_new_file(files.keyFile.c_str(), "r"));
    if (!file || !keyFile) return false;

    const Cert cert(PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr));
    const Key key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr));
    if (!cert || !key || X509_check_private_key(cert.get(), key.get()) != 1) return false;

    const int covers = isAddress(host) ? X509_check_ip_asc(cert.get(), host.c_str(), 0)
                                       : X509_check_host(cert.get(), host.c_str(), 0, 0, nullptr);
    return covers == 1 && X509_cmp_current_time(X509_get0_notAfter(cert.get())) > 0;
}

bool extend(X509* cert, int id, const std::string& value) {
    const Extension extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()));
    return extension && X509_add_ext(cert, extension.get(), -1);
}

// It is no authority: whoever trusts it trusts this host, and nothing else that the key signs.
bool describe(X509* cert, const std::string& host) {
    uint64_t serial = 0;
    X509_NAME* name = X509_get_subject_name(cert);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Kickora local avatars");
    return X509_set_version(cert, X509_VERSION_3) &&
           RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1 &&
           ASN1_INTEGER_set_uint64(X509_get_serialNumber(cert), serial) &&
           X509_time_adj_ex(X509_getm_notBefore(cert), -1, 0, nullptr) &&
           X509_time_adj_ex(X509_getm_notAfter(cert), kValidDays, 0, nullptr) &&
           X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
           X509_set_issuer_name(cert, name) &&
           extend(cert, NID_basic_constraints, "critical,CA:FALSE") &&
           extend(cert, NID_ext_key_usage, "serverAuth") &&
           extend(cert, NID_subject_alt_name, (isAddress(host) ? "IP:" : "DNS:") + host);
}

Bio createOwnerOnly(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    return Bio(descriptor < 0 ? nullptr : BIO_new_fd(descriptor, BIO_CLOSE));
}

}  // namespace

bool Certificate::ensureValidFor(const std::string& host) const {
    if (isValid(*this, host)) return true;

    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Cert cert(X509_new());
    if (!key || !cert || !describe(cert.get(), host) || !X509_set_pubkey(cert.get(), key.get()) ||
        !X509_sign(cert.get(), key.get(), EVP_sha256())) {
        return false;
    }
    const Bio keyOut = createOwnerOnly(keyFile);
    const Bio certOut = createOwnerOnly(file);
    return keyOut && certOut &&
           PEM_write_bio_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr,
                                    nullptr) &&
           PEM_write_bio_X509(certOut.get(), cert.get());
}

}  // namespace server
