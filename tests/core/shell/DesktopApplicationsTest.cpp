// The desktop's answer for an extension does not depend on how the extension is written.
#include "shell/DesktopApplications.h"

#include <gtest/gtest.h>

TEST(DesktopApplications, ExtensionWithOrWithoutItsDot)
{
    EXPECT_EQ(IsExtensionRegistered("rtf"), IsExtensionRegistered(".rtf"));
    EXPECT_FALSE(IsExtensionRegistered(""));
    EXPECT_FALSE(IsExtensionRegistered(".no-such-extension"));
}
