/*
 * Plans jobs for a small project in a temporary folder, runs them through RunJobs and checks how
 * many files were baked or removed and which errors came back. Most tests write sources, bake,
 * change one thing and bake again, so the second report rests on what the first run left behind.
 * The failure test hands RunJobs its own jobs instead of planned ones.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/Copies.h"
#include "bake/Files.h"
#include "bake/Runner.h"
#include "bake/Workshop.h"

namespace bake {
namespace {

using Runner = Workshop;

TEST_F(Runner, BakesOnlyWhatChanged) {
    WriteFile(folders.content / "a.yaml", "one");
    WriteFile(folders.content / "deep/b.yaml", "two");
    EXPECT_EQ(Bake(PlanContent).baked, 2);
    EXPECT_EQ(Bake(PlanContent).baked, 0);

    WriteFile(folders.content / "a.yaml", "uno");
    EXPECT_EQ(Bake(PlanContent).baked, 1);
    EXPECT_EQ(ReadFile(folders.assets / "content/a.yaml"), "uno");

    // The source is untouched here: a missing output is reason enough to bake again.
    std::filesystem::remove(folders.assets / "content/deep/b.yaml");
    EXPECT_EQ(Bake(PlanContent).baked, 1);

    // Bake passes 1 by default, so another code hash makes both files stale though neither source
    // changed.
    const std::size_t newCode = 2;
    EXPECT_EQ(Bake(PlanContent, newCode).baked, 2);
}

TEST_F(Runner, RemovesItsOwnStaleFilesAndNoOthers) {
    WriteFile(folders.content / "old name.yaml", "");
    WriteFile(folders.assets / "by-hand.png", "");
    Bake(PlanContent);
    std::filesystem::remove(folders.content / "old name.yaml");

    EXPECT_EQ(Bake(PlanContent).removed, 1);
    EXPECT_FALSE(exists(folders.assets / "content/old name.yaml"));
    EXPECT_TRUE(exists(folders.assets / "by-hand.png"));
}

TEST_F(Runner, AFailedJobStopsNoOtherAndFailsAgainDespiteItsHalfWrittenFile) {
    const auto bad = folders.assets / "bad";
    const auto good = folders.assets / "good";
    const auto failHalfway = [&] {
        WriteFile(bad, "half");
        throw std::runtime_error("bad.yaml:3: wrong");
    };
    // The bad job leaves a file before it throws, so an existing output must not count as success:
    // the second run has to report the same error.
    const Job jobs[] = {{{}, {bad}, failHalfway}, {{}, {good}, [&] { WriteFile(good, "whole"); }}};
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(RunJobs(jobs, folders.assets, 1).errors, testing::ElementsAre("bad.yaml:3: wrong"));
    }
    EXPECT_EQ(ReadFile(good), "whole");

    // Two jobs that claim one output are refused by an exception, not by an entry in the report's
    // errors.
    const Job twins[] = {jobs[1], jobs[1]};
    EXPECT_THROW(RunJobs(twins, folders.assets, 1), std::runtime_error);
}

TEST_F(Runner, ABundleHoldsItsTemplatesAndFollowsTheirRenaming) {
    WriteFile(folders.content / "bundles/cars/Old.yaml", "name: \"Car\"\n");
    Bake(PlanBundles);
    // The text stays the same and only the name changes, yet the bundle must be baked again, as
    // its key and source path come from the name.
    std::filesystem::rename(folders.content / "bundles/cars/Old.yaml", folders.content / "bundles/cars/New.yaml");
    Bake(PlanBundles);

    EXPECT_EQ(nlohmann::json::parse(ReadFile(folders.assets / "bundles/cars")),
              R"({"New": {"source": "content/bundles/cars/New.yaml", "text": "name: \"Car\"\n"}})"_json);
    EXPECT_TRUE(PlanContent(folders).empty());
}

}  // namespace
}  // namespace bake
