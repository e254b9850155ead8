#include "base/net/service_addresses.hpp"

#include "engine/resources/asset_type.hpp"

namespace ORVIK {
namespace {

const engine::RegisterAssets<ServiceAddresses> registration;

}  // namespace

void ServiceAddresses::Describe(engine::Fields<ServiceAddresses>& fields) {
    fields.Add("testConnectionUrl", &ServiceAddresses::testConnectionUrl)
        .Add("localAreaUrl", &ServiceAddresses::localAreaUrl)
        .Add("mainlandIPCheckUrl", &ServiceAddresses::mainlandIPCheckUrl)
        .Add("timeUrl", &ServiceAddresses::timeUrl);
}

}  // namespace ORVIK
