// Runs the Khronos validator over every .glb under a folder. Exits with 1 on any error or warning.
const fs = require("fs");
const path = require("path");
const validator = require("gltf-validator");

const WARNING = 1; // Errors are 0; notes and hints are higher.

function modelsIn(folder) {
    return fs.readdirSync(folder, {withFileTypes: true}).flatMap((entry) => {
        const file = path.join(folder, entry.name);
        return entry.isDirectory() ? modelsIn(file) : file.endsWith(".glb") ? [file] : [];
    });
}

async function faultsOf(file) {
    try {
        const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)));
        const serious = report.issues.messages.filter((issue) => issue.severity <= WARNING);
        return serious.map((issue) => `${issue.code} ${issue.pointer ?? ""}: ${issue.message}`);
    } catch (error) {
        return [String(error)];
    }
}

async function main(folder) {
    const files = modelsIn(folder).sort();
    let count = 0;
    for (const file of files) {
        for (const fault of await faultsOf(file)) {
            console.log(`${path.relative(folder, file)}: ${fault}`);
            count++;
        }
    }
    console.log(`${files.length} files, ${count} faults`);
    process.exitCode = count > 0 || files.length === 0 ? 1 : 0;
}

main(process.argv[2]);
