// check-models.mjs ASSETS: runs the standard's validator over every .glb below ASSETS/models, and fails when any file
// has an error or a warning. An unused object and a triangle that names a corner twice count as warnings: the bake
// should write neither. Other infos stay infos: an empty node is a place that the game fastens things to.
import fs from "node:fs";
import path from "node:path";
import validator from "gltf-validator";

const [assets] = process.argv.slice(2);
if (!assets) {
    console.error("Usage: node check-models.mjs ASSETS_FOLDER");
    process.exit(2);
}

const models = fs
    .readdirSync(path.join(assets, "models"), { recursive: true })
    .filter((name) => name.endsWith(".glb"))
    .sort();
if (models.length === 0) {
    console.error(`no baked model below ${assets}/models`);
    process.exit(1);
}

// Errors 0, warnings 1, infos 2, hints 3.
const worstCounted = 1;
const severityOverrides = { UNUSED_OBJECT: 1, ACCESSOR_INDEX_TRIANGLE_DEGENERATE: 1 };
const severities = ["error", "warning", "info", "hint"];
let faulty = 0;
for (const model of models) {
    const bytes = new Uint8Array(fs.readFileSync(path.join(assets, "models", model)));
    // A baked model holds everything in itself, so any outside file that it names is a fault.
    const report = await validator.validateBytes(bytes, {
        uri: model,
        maxIssues: 0,
        severityOverrides,
        externalResourceFunction: (uri) => Promise.reject(`${model} names an outside file, ${uri}`),
    });
    const counted = report.issues.messages.filter((message) => message.severity <= worstCounted);
    if (counted.length === 0) continue;
    ++faulty;
    for (const { code, severity, message, pointer } of counted) {
        console.error(`${model}: ${severities[severity]} ${code}: ${message}${pointer ? ` (${pointer})` : ""}`);
    }
}
console.log(`${models.length - faulty} of ${models.length} baked models are valid glTF`);
process.exit(faulty === 0 ? 0 : 1);
